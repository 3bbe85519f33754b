#pragma once

#include "HeaderProxy.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class QTableView;

// The results grid of the draws window: one row per prize tier of the draw
// on screen.
namespace resultsGrid {

// Its columns.
enum Column
{
    PrizeColumn,
    HitsColumn,
    WinnersColumn,
    ValueColumn,
    Columns
};

// A grid as the draws window shows its tables: rows selected whole, no row
// numbers.
QTableView *makeGrid(QWidget *parent, const QString &name);

} // namespace resultsGrid

// The results grid's model: the first prize row in red once it has winners,
// odd tier rows on the tooltip colour.
class ResultsModel : public HeaderProxy
{
public:
    using HeaderProxy::HeaderProxy;
    QVariant data(const QModelIndex &index, int role) const override;
};

// Paints the focused cell on the focus colour, lets the window watch the keys
// typed into an editor, and lets it refuse a typed value: a refused text is
// not written to the row, and the editor can be opened again with it.
class ResultsDelegate : public QStyledItemDelegate
{
public:
    // True with the text to write; false with the refusal in words.
    using Check = std::function<bool(const QModelIndex &, const QString &typed, QString *result)>;
    using Refused = std::function<void(const QPersistentModelIndex &, const QString &typed,
                                       const QString &message)>;

    ResultsDelegate(QObject *keyWatcher, Check check, Refused refused, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Writes the text of an open editor to its row and closes the editor;
    // false when the text was refused.
    bool commitOpenEditor();
    // Closes an open editor without writing its text.
    void discardOpenEditor();
    // The next editor opened on `index` starts with `typed`.
    void retryWith(const QModelIndex &index, const QString &typed);

private:
    QObject *m_watcher;
    Check m_check;
    Refused m_refused;
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_retry;
    mutable QString m_retryText;
    mutable bool m_lastRefused = false;
};
