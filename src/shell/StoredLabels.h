#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

// The texts the program stores in the databases in the language active when
// it wrote them: the prize tier labels and hits labels of ResultsEuro, its
// unassigned marker, the country names of its winner texts and the month
// abbreviations of Meses. Each has a fixed number (its position, below) and
// one text per interface language (1 Portuguese ... 6 Italian); the
// Portuguese texts are translated in the main window's context. Besides the main window's texts,
// the tier and hits labels of the draws window (which registers new draws) are recognised as labels
// of their position.
class StoredLabels
{
public:
    enum Position
    {
        FirstTier = 13,
        LastTier = 25,
        FirstHits = 26,
        Unassigned = 39,
        FirstCountry = 40,
        LastCountry = 48,
        FirstMonth = 51,
        LastMonth = 62
    };
    // Which stored field a label belongs to.
    enum class Kind
    {
        Tier,    // ResultsEuro.Premios: positions 13 to 25
        Hits,    // ResultsEuro.Acertos: positions 26 to 39
        Country, // names inside ResultsEuro.Vencedor: positions 40 to 48
    };

    // Translates `source` of `context` into `language`; an empty result means
    // "not translated", which leaves the Portuguese source.
    using Translate = std::function<QString(int language, const char *context, const char *source)>;

    explicit StoredLabels(const Translate &translate);
    // Through the program's own translation of each language, loaded from
    // its resources (the active translation is not touched).
    static StoredLabels fromResources();

    // The text at `position` in `language`.
    QString text(int language, int position) const;

    // The position of a stored `label` of `kind`: first among the texts of
    // `language`, then among those of every language, where a text that
    // names two positions is not taken. -1 when it is none of them.
    int position(Kind kind, const QString &label, int language) const;

    // Every text known as a label of `kind`, in any language.
    const QVector<QString> &known(Kind kind) const;

    // `winners` with every country name of `language` (or, failing that, of
    // any language) that stands as a whole word replaced by the same
    // country's name in `target`, in one pass: a replaced name is never
    // looked at again, and whatever lies between the names is kept.
    // Letter case counts.
    QString replaceCountries(const QString &winners, int language, int target) const;

private:
    struct Names
    {
        QHash<QString, int> byText; // text -> position; -2 where two positions share it
        QVector<QString> longestFirst;
    };
    const QHash<QString, int> &lookup(Kind kind, int language) const;
    void add(Kind kind, int language, const QString &label, int position);
    static int kindIndex(Kind kind) { return int(kind); }

    // m_texts[language - 1][position]
    QVector<QVector<QString>> m_texts;
    // Per kind: [0] every language, [1..6] each language.
    QVector<QVector<Names>> m_names;
};
