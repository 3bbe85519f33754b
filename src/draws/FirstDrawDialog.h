#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QSpinBox;
class QLabel;

// Asks for the contest key and date of the first draw of an empty register,
// proposing the next Tuesday or Friday from today and its ordinal among that
// year's Tuesdays and Fridays. Another day is refused with a message.
class FirstDrawDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FirstDrawDialog(const QDate &today, QWidget *parent = nullptr);

    int ordinal() const;
    QDate date() const;
    QString contestKey() const;

    void accept() override;

    // Tuesdays and Fridays.
    static bool isDrawDay(const QDate &day);
    // The first Tuesday or Friday on or after `day`.
    static QDate nextDrawDay(const QDate &day);
    // How many Tuesdays and Fridays of its year fall on or before `day`.
    static int drawOrdinal(const QDate &day);

private:
    void showKey();

    QSpinBox *m_ordinal;
    QDateEdit *m_date;
    QLabel *m_key;
};
