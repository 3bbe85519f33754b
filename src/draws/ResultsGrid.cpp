/*
 * Builds the results tables, colours their rows, and checks what is typed into their cells.
 * ResultsModel marks the first prize tier in red when it has winners and alternates row
 * backgrounds. ResultsDelegate runs each edit through the Check callback before writing to the
 * model and reports refused text through the Refused callback. The dialog can then reopen the cell
 * with the typed text through retryWith. commitOpenEditor and discardOpenEditor act on the editor
 * the delegate last created, which it keeps in m_editor.
 */
#include "ResultsGrid.h"

#include "PrizeTiers.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>

namespace resultsGrid {

// Makes a table of 20-pixel rows with no row header, selecting one whole row at a time.
QTableView *makeGrid(QWidget *parent, const QString &name)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setHighlightSections(false);
    return grid;
}

} // namespace resultsGrid

QVariant ResultsModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::ForegroundRole) {
        // The columns are found by name on every call, so the colouring follows the source columns
        // even if their order changes.
        const int premios = sourceColumnOf(QStringLiteral("Premios"));
        const int winners = sourceColumnOf(QStringLiteral("N_Vencedores_Total"));
        const QString label = sourceModel()->index(index.row(), premios).data().toString();
        const int count = sourceModel()->index(index.row(), winners).data(Qt::EditRole).toInt();
        return QColor(label == rules::PrizeLabel(1) && count > 0 ? Qt::red : Qt::black);
    }
    if (role == Qt::BackgroundRole)
        return index.row() % 2 == 0 ? QVariant(QApplication::palette().color(QPalette::ToolTipBase))
                                    : QVariant(QColor(Qt::white));
    return HeaderProxy::data(index, role);
}

ResultsDelegate::ResultsDelegate(QObject *keyWatcher, Check check, Refused refused, QObject *parent)
    : QStyledItemDelegate(parent), m_watcher(keyWatcher), m_check(std::move(check)),
      m_refused(std::move(refused))
{
}

QWidget *ResultsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Every editor is filtered by the key watcher, so it sees keys typed while a cell is being
    // edited.
    if (editor)
        editor->installEventFilter(m_watcher);
    m_editor = editor;
    return editor;
}

void ResultsDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    // The refused text is restored once only; clearing m_retry lets later edits of the cell start
    // from the model's value.
    if (line && m_retry.isValid() && m_retry == index) {
        line->setText(m_retryText);
        m_retry = QPersistentModelIndex();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ResultsDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    QString result;
    // On refusal the model is left unchanged and m_lastRefused tells commitOpenEditor that the
    // edit failed.
    if (!m_check(index, line->text(), &result)) {
        m_lastRefused = true;
        m_refused(QPersistentModelIndex(index), line->text(), result);
        return;
    }
    model->setData(index, result, Qt::EditRole);
}

bool ResultsDelegate::commitOpenEditor()
{
    if (!m_editor || m_editor->isHidden()) // none, or one the grid has let go
        return true;
    QWidget *editor = m_editor;
    m_lastRefused = false;
    // The view handles commitData by calling setModelData before the emit returns, so
    // m_lastRefused shows whether the check refused the text.
    Q_EMIT commitData(editor);
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !m_lastRefused;
}

void ResultsDelegate::discardOpenEditor()
{
    if (m_editor && !m_editor->isHidden())
        Q_EMIT closeEditor(m_editor, QAbstractItemDelegate::NoHint);
}

void ResultsDelegate::retryWith(const QModelIndex &index, const QString &typed)
{
    m_retry = index;
    m_retryText = typed;
}

void ResultsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    // The focused cell is filled with solid blue and white text. The selected state is removed so
    // the style does not paint its own highlight over it.
    if (option.state & QStyle::State_HasFocus) {
        painter->fillRect(option.rect, QColor(57, 114, 196));
        QStyleOptionViewItem o = option;
        o.state &= ~QStyle::State_Selected;
        o.palette.setColor(QPalette::Text, Qt::white);
        o.backgroundBrush = QBrush(QColor(57, 114, 196));
        QStyledItemDelegate::paint(painter, o, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}
