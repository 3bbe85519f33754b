/*
 * Maps each BetsText value to a source text marked with QT_TRANSLATE_NOOP in the "TdlgBets"
 * context, which lets translation tools collect the texts without translating them there.
 * BetsMessage looks the text up and translates it each time it is called, so the answer follows
 * the language active at that moment. IncompleteBet turns a slip column into the message for that
 * column.
 */
#include "BetsMessages.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP returns the literal unchanged. Its context must match the one passed to
// translate in BetsMessage, or the lookup misses and the source text is shown.
const char *sourceOf(BetsText text)
{
    switch (text) {
    case BetsText::None:
        // None has no text, so BetsMessage gives an empty string for it.
        return nullptr;
    case BetsText::Bets:
        return QT_TRANSLATE_NOOP("TdlgBets", "Apostas");
    case BetsText::Value:
        return QT_TRANSLATE_NOOP("TdlgBets", "Valor:");
    case BetsText::No:
        return QT_TRANSLATE_NOOP("TdlgBets", "Não");
    case BetsText::Yes:
        return QT_TRANSLATE_NOOP("TdlgBets", "Sim");
    case BetsText::Attention:
        return QT_TRANSLATE_NOOP("TdlgBets", "Atenção");
    case BetsText::WantToDelete:
        return QT_TRANSLATE_NOOP("TdlgBets", "Quer eliminar");
    case BetsText::BetsValue:
        return QT_TRANSLATE_NOOP("TdlgBets", "Valor das Apostas:");
    case BetsText::Information:
        return QT_TRANSLATE_NOOP("TdlgBets", "Informação");
    case BetsText::SlipWillBeNamed:
        return QT_TRANSLATE_NOOP("TdlgBets", "O boletim vai ter o nome:");
    case BetsText::AtMostElevenNumbers:
        return QT_TRANSLATE_NOOP("TdlgBets", "Seleccione, no máximo, 11 números.");
    case BetsText::ElevenNumbersTwoStars:
        return QT_TRANSLATE_NOOP("TdlgBets", "Com 11 números, seleccione 2 estrelas.");
    case BetsText::TenNumbersThreeStars:
        return QT_TRANSLATE_NOOP("TdlgBets", "Com 10 números, seleccione 3 estrelas.");
    case BetsText::NineNumbersFourStars:
        return QT_TRANSLATE_NOOP("TdlgBets", "Com 9 números, seleccione 4 estrelas.");
    case BetsText::EightNumbersFiveStars:
        return QT_TRANSLATE_NOOP("TdlgBets", "Com 8 números, seleccione 5 estrelas.");
    case BetsText::SevenNumbersNineStars:
        return QT_TRANSLATE_NOOP("TdlgBets", "Com 7 números, seleccione 9 estrelas.");
    case BetsText::MultipleOnlyInFirstColumn:
        return QT_TRANSLATE_NOOP("TdlgBets", "As apostas múltiplas só são aceites na 1ª coluna.");
    case BetsText::FirstBetIncomplete:
        return QT_TRANSLATE_NOOP("TdlgBets", "A 1ª aposta não está completa.");
    case BetsText::SecondBetIncomplete:
        return QT_TRANSLATE_NOOP("TdlgBets", "A 2ª aposta não está completa.");
    case BetsText::ThirdBetIncomplete:
        return QT_TRANSLATE_NOOP("TdlgBets", "A 3ª aposta não está completa.");
    case BetsText::FourthBetIncomplete:
        return QT_TRANSLATE_NOOP("TdlgBets", "A 4ª aposta não está completa.");
    case BetsText::ChooseSlip:
        return QT_TRANSLATE_NOOP("TdlgBets", "[seleccionar]");
    case BetsText::ChangesNotSaved:
        return QT_TRANSLATE_NOOP("TdlgBets", "As alterações não foram guardadas.");
    case BetsText::SaveNow:
        return QT_TRANSLATE_NOOP("TdlgBets", "Guardar agora?");
    }
    // Reached only by a value outside the listed enumerators, which is treated like None.
    return nullptr;
}

} // namespace

QString BetsMessage(BetsText text)
{
    const char *source = sourceOf(text);
    // Translating at call time rather than once means a later change of language shows up on the
    // next call. When no translation exists, translate returns the source text.
    return source ? QCoreApplication::translate("TdlgBets", source) : QString();
}

// Columns outside 1 to 4 give None, and so an empty message.
BetsText IncompleteBet(int column)
{
    switch (column) {
    case 1:
        return BetsText::FirstBetIncomplete;
    case 2:
        return BetsText::SecondBetIncomplete;
    case 3:
        return BetsText::ThirdBetIncomplete;
    case 4:
        return BetsText::FourthBetIncomplete;
    }
    return BetsText::None;
}
