#pragma once

#include "ReportDocument.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QScrollArea;
class QTabWidget;
class ReportPageView;

// The preview of a prepared report: its pages with zoom and page moves, a
// column of thumbnails, a text search, printing, saving the report file and
// the exports, and opening a saved report file.
class TViewRel : public QMainWindow
{
    Q_OBJECT
public:
    explicit TViewRel(ReportDocument report, QWidget *parent = nullptr);
    ~TViewRel() override;

    // Replaceable so automated runs can answer: the file name to save as
    // (empty: cancelled), the report file to open, and the go-to-page box
    // (false: cancelled; `text` holds the box's text either way).
    static std::function<QString(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &proposed)>
        saveFileAsker;
    static std::function<QString(QWidget *parent, const QString &title, const QString &filter)>
        openFileAsker;
    static std::function<bool(QWidget *parent, const QString &caption, const QString &prompt,
                              QString *text)>
        pageAsker;

    QAction *ActionPrint;
    QAction *ActionLoadReport;
    QAction *ActionSaveQRP;
    QAction *ActionSavePDF;
    QAction *ActionSaveXLS;
    QAction *ActionSaveHTML;
    QAction *ActionSaveTXT;
    QAction *ActionFirstPage;
    QAction *ActionPriorPage;
    QAction *ActionNextPage;
    QAction *ActionLastPage;
    QAction *ActionThumbnails;
    QAction *ActionGotoPage;
    QAction *ActionZoomToFit;
    QAction *ActionZoomToWidth;
    QAction *ActionZoomTo100;
    QAction *ActionLessZoom;
    QAction *ActionMoreZoom;
    QAction *ActionSearchText;
    QAction *ActionExit;

    const ReportDocument &report() const { return m_report; }
    int currentPage() const { return m_page; }
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    void selectPage(int page);
    void updateActions();

    // Sends pages `first` to `last` to `printer`, `copies` times unless the
    // printer makes the copies itself.
    bool printTo(QPrinter *printer, int first, int last, int copies);

    QLineEdit *searchField() const { return m_searchField; }
    QListWidget *searchResults() const { return m_results; }
    QListWidget *thumbnails() const { return m_thumbs; }
    QScrollArea *pageArea() const { return m_area; }
    QWidget *sidePanel() const;
    QLabel *statusPanel(int n) const { return m_panels.value(n - 1); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    enum class ZoomMode
    {
        Fit,
        Width,
        Fixed
    };
    void createActions();
    void buildToolBar();
    void buildSidePanel();
    void buildStatusBar();
    void reportChanged();
    void applyZoom();
    void showZoom();
    void showPageInfo();
    // Up and Down arrows: one scroll step, or on to the neighbouring page.
    void scrollStep(bool down);

    void ActionPrintExecute();
    void ActionLoadReportExecute();
    void save(const QString &filter, const QString &extension);
    void ActionGotoPageExecute();
    void ActionSearchTextExecute();
    void ActionLessZoomExecute();
    void ActionMoreZoomExecute();
    void ActionThumbnailsExecute();

    ReportDocument m_report;
    int m_page = 1;
    int m_zoom = 100;
    ZoomMode m_mode = ZoomMode::Fit;
    bool m_selecting = false;
    bool m_zooming = false;
    QScrollArea *m_area;
    ReportPageView *m_view;
    QTabWidget *m_side;
    QListWidget *m_thumbs;
    QLineEdit *m_searchField;
    QListWidget *m_results;
    QLabel *m_pageInfo;
    QVector<QLabel *> m_panels;
};
