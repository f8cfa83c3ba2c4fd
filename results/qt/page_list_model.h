// One list made of parts in order, for a view that scrolls through several blocks as one list
// and builds only the entries in sight: a part is either one entry of its own (a heading, a
// block of controls) or every row of a source model (the finding cards, the table's rows).
//
//     PageListModel {
//         PagePart { kind: "overview" }
//         PagePart { kind: "finding"; source: Results.findings; shown: hasFindings }
//     }
//
// Roles: kind (the part's kind), indexInPart (the row in its source; 0 for an entry of its own),
// and every role of the sources by its name. Rows inserted, removed or changed in a source
// are passed on at their place in the page; a source's reset becomes the removal of its old
// rows and the insertion of its new ones, so the entries around them stay and a view keeps
// its place.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <vector>

namespace tallyvane {

class PagePart : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    // The model whose rows this part lists; without one the part is a single entry.
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
    // Whether the part is in the page at all.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QString kind() const { return kind_; }
    [[nodiscard]] QAbstractItemModel* source() const { return source_; }
    [[nodiscard]] bool shown() const { return shown_; }
    void setKind(const QString& kind);
    void setSource(QAbstractItemModel* source);
    void setShown(bool shown);

    // The entries the part puts in the page now.
    [[nodiscard]] int entryCount() const;

signals:
    void kindChanged();
    void sourceChanged();
    void shownChanged();

private:
    QString kind_;
    QPointer<QAbstractItemModel> source_;
    bool shown_ = true;
};

class PageListModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(QQmlListProperty<tallyvane::PagePart> parts READ parts CONSTANT)
    Q_CLASSINFO("DefaultProperty", "parts")

public:
    enum Role { KindRole = Qt::UserRole + 1, IndexInPartRole, FirstSourceRole };

    explicit PageListModel(QObject* parent = nullptr);

    [[nodiscard]] QQmlListProperty<PagePart> parts();

    // The page row of the first entry of the part of `kind`; -1 when it has none now.
    Q_INVOKABLE [[nodiscard]] int indexOfKind(const QString& kind) const;
    // How many entries the part of `kind` has now; 0 when there is no such part.
    Q_INVOKABLE [[nodiscard]] int countOfKind(const QString& kind) const;
    // The kind of the entry at page row `row`; empty outside the page.
    Q_INVOKABLE [[nodiscard]] QString kindAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override;

private:
    struct Part {
        PagePart* part = nullptr;
        int entries = 0;          // as the page last announced them
        bool removing = false;    // the source is between the two halves of a reset or move
        QHash<int, int> roleMap;  // the page's role -> the source's role
        std::vector<QMetaObject::Connection> links;
    };

    void addPart(PagePart* part);
    void link(std::size_t at);
    void unlink(std::size_t at);
    // Whether the part's source rows are in the page, so that its changes are passed on.
    [[nodiscard]] bool follows(std::size_t at) const;
    void addRoleNames(const QAbstractItemModel& source);
    // Announces the removal of every entry the part has now, and later their end: for a
    // source that resets or moves rows, whose new rows then come by refresh.
    void beginRemovingAll(std::size_t at);
    void endRemovingAll(std::size_t at);
    // Takes the part out of the page and puts in what it holds now.
    void refresh(std::size_t at);
    [[nodiscard]] int offsetOf(std::size_t at) const;
    [[nodiscard]] std::size_t partAt(int row) const;

    static void appendPart(QQmlListProperty<PagePart>* list, PagePart* part);
    static qsizetype partCount(QQmlListProperty<PagePart>* list);
    static PagePart* partAtIndex(QQmlListProperty<PagePart>* list, qsizetype index);

    std::vector<Part> parts_;
    mutable QHash<int, QByteArray> roleNames_;
    bool complete_ = false;
};

}  // namespace tallyvane
