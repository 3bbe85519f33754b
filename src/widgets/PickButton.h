#pragma once

#include <QToolButton>

// A number or star button of the draws, search and bets windows: its picture,
// and when chosen the caption "X" drawn over it. The mark is also the button's
// checked state, so assistive technology reads it; only the window decides
// whether a click marks, so a click alone never changes it.
class PickButton : public QToolButton
{
    Q_OBJECT
public:
    enum class Kind
    {
        Number,
        Star
    };
    PickButton(Kind kind, int value, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    int value() const { return m_value; }
    bool isMarked() const { return text() == QLatin1String("X"); }
    void setMarked(bool marked)
    {
        setText(marked ? QStringLiteral("X") : QString());
        setChecked(marked);
    }

    QSize sizeHint() const override;
    // The picture is drawn to the button's size: smaller rows of the same
    // buttons (the bets window's slip) still show it whole.
    QSize minimumSizeHint() const override { return QSize(16, 16); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override {}

private:
    Kind m_kind;
    int m_value;
};
