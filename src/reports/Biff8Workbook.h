#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

// A workbook in the binary spreadsheet format of 1997 (BIFF8): texts through
// the shared string table, numbers as numbers, money as numbers with a
// currency format. It starts with one sheet; `addSheet` adds further ones,
// as a sheet holds at most MaxRows rows. `file()` wraps the workbook stream
// in a compound file, as spreadsheet programs expect an .xls file to be.
class Biff8Workbook
{
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;

    explicit Biff8Workbook(const QString &sheetName);

    // Adds a sheet after the others; the cells set from then on go into it.
    // Its name is cut to the 31 characters a sheet name may have.
    void addSheet(const QString &name);
    int sheetCount() const { return int(m_sheets.size()); }

    // Into the last sheet added. Cells out of range are ignored; see MaxRows
    // and MaxColumns.
    void setText(int row, int column, const QString &text);
    void setNumber(int row, int column, double value);
    // An amount of euros, shown with two decimals and the euro sign.
    void setMoney(int row, int column, double euros);
    // Width in characters of the default font, in every sheet.
    void setColumnWidth(int column, int characters);

    QByteArray workbookStream() const;
    QByteArray file() const;

private:
    struct Cell
    {
        enum class Kind : quint8
        {
            Text,
            Number,
            Money
        } kind;
        quint32 string = 0;
        double number = 0;
    };
    struct Sheet
    {
        QString name;
        QMap<int, QMap<int, Cell>> rows;
    };
    QByteArray sheetStream(const Sheet &sheet, bool first) const;

    QVector<Sheet> m_sheets;
    QVector<QString> m_strings;
    QHash<QString, quint32> m_stringIndex;
    quint32 m_stringUses = 0;
    QMap<int, int> m_widths;
};
