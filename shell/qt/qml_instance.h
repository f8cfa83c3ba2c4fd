// The one object of a C++ type that QML reaches as a singleton. The program creates and owns
// it, and sets it here before it loads any QML; the engine never deletes it.
#pragma once

#include <QJSEngine>
#include <QtGlobal>

namespace tallyvane {

template <class T>
class QmlInstance {
public:
    static void set(T* object) { slot() = object; }
    // Forgets the object when it is the one set (its destructor calls this).
    static void clear(T* object) {
        if (slot() == object) slot() = nullptr;
    }
    // For the type's static create(): the object set, kept out of the engine's ownership.
    static T* forQml(const char* qmlName) {
        T* object = slot();
        if (!object) qFatal("QML asked for %s before the program created it", qmlName);
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        return object;
    }

private:
    static T*& slot() {
        static T* object = nullptr;
        return object;
    }
};

}  // namespace tallyvane
