// Hands QML the one instance of a face that the program owns.
//
// A QML_SINGLETON class derives from ProgramSingleton<Itself>; the engine then calls the
// inherited create() instead of building an instance of its own. The class must not be
// default-constructible, or the engine would construct one itself. The program registers
// the instance with setQmlInstance() before it loads any QML and keeps it alive while QML
// runs; the registration ends by itself when that instance is destroyed.
#pragma once

#include <QJSEngine>
#include <QtGlobal>

class QQmlEngine;

namespace tallyvane {

template <class Face>
class ProgramSingleton {
public:
    static void setQmlInstance(Face* face) {
        instance_ = face;
        registered_ = face;
    }

    static Face* create(QQmlEngine*, QJSEngine*) {
        if (!instance_) qFatal("QML asked for a face before the program created it");
        // The program owns the face; the engine must never delete it.
        QJSEngine::setObjectOwnership(instance_, QJSEngine::CppOwnership);
        return instance_;
    }

protected:
    ProgramSingleton() = default;
    ~ProgramSingleton() {
        if (registered_ != this) return;
        instance_ = nullptr;
        registered_ = nullptr;
    }
    ProgramSingleton(const ProgramSingleton&) = delete;
    ProgramSingleton& operator=(const ProgramSingleton&) = delete;

private:
    static inline Face* instance_ = nullptr;
    // The same object seen as this base, so the destructor can recognise it safely.
    static inline const ProgramSingleton* registered_ = nullptr;
};

}  // namespace tallyvane
