/*
 * Collects, for every interface language, the texts the program writes into the databases,
 * together with reverse maps from a stored text back to its label position. The constructor
 * translates the Portuguese source texts through the given Translate function. It also adds the
 * tier labels of rules::Tiers and further wordings, filing each text by kind both in its
 * language's slot and in slot 0, which holds all languages together. position and replaceCountries
 * use these maps to read stored labels, and text gives a position's label in the wanted language.
 * fromResources supplies the translators from the program's resources.
 */
#include "StoredLabels.h"

#include "LanguageDispatcher.h"
#include "PrizeTiers.h"

#include <QTranslator>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Languages are numbered from 1 to Languages, so slot 0 of m_names is free to hold all of them
// together.
constexpr int Languages = LanguageDispatcher::Last;
// Marks a text filed under two different positions. It is negative, so lookups treat it as not
// found.
constexpr int Ambiguous = -2;

// The stored texts in Portuguese, translated in the main window's context.
constexpr const char *Context = "TdlgMain";

// ResultsEuro.Premios, by tier.
const char *const TierSources[] = {
    QT_TRANSLATE_NOOP("TdlgMain", "1. Prémio"),  QT_TRANSLATE_NOOP("TdlgMain", "2. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "3. prémio"),  QT_TRANSLATE_NOOP("TdlgMain", "4. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "5. prémio"),  QT_TRANSLATE_NOOP("TdlgMain", "6. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "7. prémio"),  QT_TRANSLATE_NOOP("TdlgMain", "8. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "9. prémio"),  QT_TRANSLATE_NOOP("TdlgMain", "10. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "11. prémio"), QT_TRANSLATE_NOOP("TdlgMain", "12. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "13. prémio"),
};

// ResultsEuro.Acertos, by tier.
const char *const HitsSources[] = {
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 5 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 5 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 5"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 4 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 4 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 3 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 4"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 2 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 3 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 3"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 1 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 2 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 2"),
};

// ResultsEuro.Acertos of a row whose prize was not awarded.
const char *const UnassignedSource = QT_TRANSLATE_NOOP("TdlgMain", "[não atribuído]");

// The countries named in ResultsEuro.Vencedor.
const char *const CountrySources[] = {
    QT_TRANSLATE_NOOP("TdlgMain", "Áustria"),  QT_TRANSLATE_NOOP("TdlgMain", "Bélgica"),
    QT_TRANSLATE_NOOP("TdlgMain", "Espanha"),  QT_TRANSLATE_NOOP("TdlgMain", "França"),
    QT_TRANSLATE_NOOP("TdlgMain", "Irlanda"),  QT_TRANSLATE_NOOP("TdlgMain", "Luxemburgo"),
    QT_TRANSLATE_NOOP("TdlgMain", "Portugal"), QT_TRANSLATE_NOOP("TdlgMain", "Reino Unido"),
    QT_TRANSLATE_NOOP("TdlgMain", "Suíça"),
};

// Meses.Nome_Mes, January first.
const char *const MonthSources[] = {
    QT_TRANSLATE_NOOP("TdlgMain", "Jan"), QT_TRANSLATE_NOOP("TdlgMain", "Fev"),
    QT_TRANSLATE_NOOP("TdlgMain", "Mar"), QT_TRANSLATE_NOOP("TdlgMain", "Abr"),
    QT_TRANSLATE_NOOP("TdlgMain", "Mai"), QT_TRANSLATE_NOOP("TdlgMain", "Jun"),
    QT_TRANSLATE_NOOP("TdlgMain", "Jul"), QT_TRANSLATE_NOOP("TdlgMain", "Ago"),
    QT_TRANSLATE_NOOP("TdlgMain", "Set"), QT_TRANSLATE_NOOP("TdlgMain", "Out"),
    QT_TRANSLATE_NOOP("TdlgMain", "Nov"), QT_TRANSLATE_NOOP("TdlgMain", "Dez"),
};

// The Portuguese source of the label numbered `position`; nullptr for none.
const char *storedSource(int position)
{
    using P = StoredLabels::Position;
    // Each range indexes its array from the range's first position; FirstTier + 2, for example,
    // reads TierSources[2]. The hits end just before Unassigned. A position in no range gives
    // nullptr, and the constructor leaves that text empty.
    if (position >= P::FirstTier && position <= P::LastTier)
        return TierSources[position - P::FirstTier];
    if (position >= P::FirstHits && position < P::Unassigned)
        return HitsSources[position - P::FirstHits];
    if (position == P::Unassigned)
        return UnassignedSource;
    if (position >= P::FirstCountry && position <= P::LastCountry)
        return CountrySources[position - P::FirstCountry];
    if (position >= P::FirstMonth && position <= P::LastMonth)
        return MonthSources[position - P::FirstMonth];
    return nullptr;
}

// Wordings the program stored before its present ones: registers may still
// hold them, so each is read as a label of its position in its language.
// The hits labels in tier order.
const char *const EarlierEnglishHits[] = {"5 Hits and 2 Stars",
                                          "5 Hits and 1 Star",
                                          "5 Hits",
                                          "4 Hits and 2 Stars",
                                          "4 Hits and 1 Star",
                                          "3 Hits and 2 Stars",
                                          "4 Hits",
                                          "2 Hits and 2 Stars",
                                          "3 Hits and 1 Star",
                                          "3 Hits",
                                          "1 Hit and 2 Stars",
                                          "2 Hits and 1 Star",
                                          "2 Hits"};
// A second English wording of the hits labels. Both English tables map to the same positions.
const char *const EarlierEnglishMatches[] = {"Match 5 and 2 Stars",
                                             "Match 5 and 1 Star",
                                             "Match 5",
                                             "Match 4 and 2 Stars",
                                             "Match 4 and 1 Star",
                                             "Match 3 and 2 Stars",
                                             "Match 4",
                                             "Match 2 and 2 Stars",
                                             "Match 3 and 1 Star",
                                             "Match 3",
                                             "Match 1 and 2 Stars",
                                             "Match 2 and 1 Star",
                                             "Match 2"};
const char *const EarlierFrenchHits[] = {"5 Boules et 2 Étoiles",
                                         "5 Boules et 1 Étoile",
                                         "5 Boules",
                                         "4 Boules et 2 Étoiles",
                                         "4 Boules et 1 Étoile",
                                         "3 Boules et 2 Étoiles",
                                         "4 Boules",
                                         "2 Boules et 2 Étoiles",
                                         "3 Boules et 1 Étoile",
                                         "3 Boules",
                                         "1 Boule et 2 Étoiles",
                                         "2 Boules et 1 Étoile",
                                         "2 Boules"};
const char *const EarlierItalianHits[] = {"5 Risultati e 2 Stelle",
                                          "5 Risultati e 1 Stella",
                                          "5 Risultati",
                                          "4 Risultati e 2 Stelle",
                                          "4 Risultati e 1 Stella",
                                          "3 Risultati e 2 Stelle",
                                          "4 Risultati",
                                          "2 Risultati e 2 Stelle",
                                          "3 Risultati e 1 Stella",
                                          "3 Risultati",
                                          "1 Risultato e 2 Stelle",
                                          "2 Risultati e 1 Stella",
                                          "2 Risultati"};

// first serves tier 1, and others serves every other tier through %1. English tier 3 reads "3.
// prize".
struct EarlierTiers
{
    int language;
    const char *first, *others; // "1. Prize", "%1. prize"
};
// Spanish and Italian give "1. Premio" for the same position, so slot 0 files it once without
// ambiguity.
const EarlierTiers EarlierTierLabels[] = {
    {LanguageDispatcher::English, "1. Prize", "%1. prize"},
    {LanguageDispatcher::French, "1. Prix", "%1. prix"},
    {LanguageDispatcher::Spanish, "1. Premio", "%1. premio"},
    {LanguageDispatcher::German, "1. Preis", "%1. preis"},
    {LanguageDispatcher::Italian, "1. Premio", "%1. premio"},
};

struct EarlierText
{
    int language;
    int position;
    const char *text;
};
// FirstCountry + 7 is the eighth country position, whose source is CountrySources[7].
const EarlierText EarlierTexts[] = {
    {LanguageDispatcher::French, StoredLabels::Unassigned, "[non affectée]"},
    {LanguageDispatcher::German, StoredLabels::Unassigned, "[nicht zugewiesene]"},
    {LanguageDispatcher::German, StoredLabels::FirstCountry + 7, "Großbritannien"},
};

// Letters and digits count as word characters; anything else separates names in replaceCountries.
bool wordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

} // namespace

StoredLabels::StoredLabels(const Translate &translate)
    : m_texts(Languages, QVector<QString>(LastMonth + 1)), m_names(3, QVector<Names>(Languages + 1))
{
    auto translated = [&translate](int language, const char *context, const char *source) {
        // Portuguese is never translated, since the sources are Portuguese. An empty translation,
        // such as one from a missing translator, falls back to the source.
        const QString s = language == LanguageDispatcher::Portuguese
                              ? QString()
                              : translate(language, context, source);
        return s.isEmpty() ? QString::fromUtf8(source) : s;
    };
    for (int language = 1; language <= Languages; ++language) {
        QVector<QString> &texts = m_texts[language - 1];
        // Positions without a source keep an empty text.
        for (int p = FirstTier; p <= LastMonth; ++p)
            if (const char *source = storedSource(p))
                texts[p] = translated(language, Context, source);
        for (int p = FirstTier; p <= LastTier; ++p)
            add(Kind::Tier, language, texts.at(p), p);
        for (int p = FirstHits; p <= Unassigned; ++p)
            add(Kind::Hits, language, texts.at(p), p);
        for (int p = FirstCountry; p <= LastCountry; ++p)
            add(Kind::Country, language, texts.at(p), p);
        // The draws window writes the labels of the rows it registers.
        for (const rules::TierInfo &t : rules::Tiers()) {
            // rules::Tiers numbers tiers from 1, so tier 1 is filed under FirstTier and FirstHits.
            add(Kind::Tier, language, translated(language, rules::TierLabelContext, t.prizeLabel),
                FirstTier + t.tier - 1);
            add(Kind::Hits, language, translated(language, rules::TierLabelContext, t.hitsLabel),
                FirstHits + t.tier - 1);
        }
        // For k from 1 to the tier count, tier 1 takes first and tier k takes others filled with
        // k.
        for (const EarlierTiers &t : EarlierTierLabels)
            if (t.language == language)
                for (int k = 1; k <= LastTier - FirstTier + 1; ++k)
                    add(Kind::Tier, language,
                        k == 1 ? QString::fromUtf8(t.first) : QString::fromUtf8(t.others).arg(k),
                        FirstTier + k - 1);
        const struct
        {
            int language;
            const char *const *texts;
        } earlierHits[] = {{LanguageDispatcher::English, EarlierEnglishHits},
                           {LanguageDispatcher::English, EarlierEnglishMatches},
                           {LanguageDispatcher::French, EarlierFrenchHits},
                           {LanguageDispatcher::Italian, EarlierItalianHits}};
        // Both English tables apply to English, and each walks every tier starting at FirstHits.
        for (const auto &h : earlierHits)
            if (h.language == language)
                for (int k = 0; k <= LastTier - FirstTier; ++k)
                    add(Kind::Hits, language, QString::fromUtf8(h.texts[k]), FirstHits + k);
        // Unassigned is filed as a hits label, since the Acertos column holds it; the other
        // positions here are countries.
        for (const EarlierText &e : EarlierTexts)
            if (e.language == language)
                add(e.position == Unassigned ? Kind::Hits : Kind::Country, language,
                    QString::fromUtf8(e.text), e.position);
    }
    for (QVector<Names> &kind : m_names)
        for (Names &names : kind) {
            // Sorted longest first, with equal lengths in text order. A name that begins another
            // is tried after it, and the order does not depend on QHash's key order.
            names.longestFirst = names.byText.keys().toVector();
            std::sort(names.longestFirst.begin(), names.longestFirst.end(),
                      [](const QString &a, const QString &b) {
                          return a.size() != b.size() ? a.size() > b.size() : a < b;
                      });
        }
}

void StoredLabels::add(Kind kind, int language, const QString &label, int position)
{
    // An empty text, such as that of a position without a source, is never filed.
    if (label.isEmpty())
        return;
    // Each text is filed in slot 0 and in its language's slot. The same text at the same position
    // changes nothing. At another position it becomes Ambiguous and stays so, since Ambiguous
    // differs from every position.
    for (int slot : {0, language}) {
        QHash<QString, int> &byText = m_names[kindIndex(kind)][slot].byText;
        const auto it = byText.constFind(label);
        if (it == byText.constEnd())
            byText.insert(label, position);
        else if (it.value() != position)
            byText.insert(label, Ambiguous);
    }
}

StoredLabels StoredLabels::fromResources()
{
    // Indexed by language number; the slots below English stay null.
    std::vector<std::unique_ptr<QTranslator>> translators(Languages + 1);
    for (int language = LanguageDispatcher::English; language <= Languages; ++language) {
        auto translator = std::make_unique<QTranslator>();
        // A translator that fails to load is dropped, and its language falls back to the
        // Portuguese sources.
        if (translator->load(QStringLiteral(":/i18n/sorteira_") +
                             LanguageDispatcher::languageCode(language)))
            translators[language] = std::move(translator);
    }
    // The constructor is the only caller of this function, so the translators need to live only
    // until it returns.
    return StoredLabels([&translators](int language, const char *context, const char *source) {
        const QTranslator *t = translators.at(language).get();
        return t ? t->translate(context, source) : QString();
    });
}

QString StoredLabels::text(int language, int position) const
{
    // An invalid language, or a position out of range, gives empty text.
    if (!LanguageDispatcher::isValid(language) || position < 0 || position > LastMonth)
        return QString();
    return m_texts.at(language - 1).at(position);
}

const QHash<QString, int> &StoredLabels::lookup(Kind kind, int language) const
{
    // An invalid language reads slot 0, which holds all languages together.
    return m_names.at(kindIndex(kind))
        .at(LanguageDispatcher::isValid(language) ? language : 0)
        .byText;
}

int StoredLabels::position(Kind kind, const QString &label, int language) const
{
    // The language's own slot is tried first, then all languages together, so a label unknown in
    // the language but known in another still maps. A label that is missing or ambiguous in both
    // gives -1.
    for (int slot : {language, 0}) {
        const int p = lookup(kind, slot).value(label, -1);
        if (p >= 0)
            return p;
    }
    return -1;
}

const QVector<QString> &StoredLabels::known(Kind kind) const
{
    return m_names.at(kindIndex(kind)).at(0).longestFirst;
}

QString StoredLabels::replaceCountries(const QString &winners, int language, int target) const
{
    if (winners.isEmpty())
        return winners;
    // Names of the source language are tried before names of any language. An invalid source
    // language tries slot 0 twice.
    const int slots[] = {LanguageDispatcher::isValid(language) ? language : 0, 0};
    QString out;
    out.reserve(winners.size());
    const int n = int(winners.size());
    int i = 0;
    while (i < n) {
        bool replaced = false;
        // A name may start only at the start of the text or after a non-word character, and must
        // end at the end or before one. In "Portugal, França" read as Portuguese, "Portugal"
        // matches at 0 because a comma follows it. The comma and space are copied, and "França"
        // matches at 10.
        if (i == 0 || !wordCharacter(winners.at(i - 1))) {
            for (int slot : slots) {
                const Names &names = m_names.at(kindIndex(Kind::Country)).at(slot);
                for (const QString &name : names.longestFirst) {
                    const int end = i + int(name.size());
                    if (end > n || (end < n && wordCharacter(winners.at(end))) ||
                        QStringView(winners).mid(i, name.size()) != name)
                        continue;
                    const int p = names.byText.value(name);
                    // An ambiguous name is passed over, so a shorter name may still match at this
                    // point.
                    if (p < 0)
                        continue;
                    // The name becomes its position's label in target, and i jumps past it.
                    out += text(target, p);
                    i = end;
                    replaced = true;
                    break;
                }
                if (replaced)
                    break;
            }
        }
        if (!replaced)
            out += winners.at(i++);
    }
    return out;
}
