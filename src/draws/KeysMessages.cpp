/*
 * Turns a KeysText name into its message in the active language. QT_TRANSLATE_NOOP only marks each
 * literal for the translation tools; the lookup happens in KeysMessage at call time, so a language
 * switch shows on the next call.
 */
#include "KeysMessages.h"

#include <QCoreApplication>

namespace {

const char *sourceOf(KeysText text)
{
    // Each enumerator has its own case. A case missing here would fall through to the empty source
    // text below.
    switch (text) {
    case KeysText::MissingComponent:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Falta o ficheiro Tavorin.DLL no computador.");
    case KeysText::Information:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Informação");
    case KeysText::DrawRegistered:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Foi registado o Concurso com o número");
    case KeysText::AfterTheDraw:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Depois do sorteio, insira os números e estrelas e os "
                                             "resultados oficiais do concurso.");
    case KeysText::No:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Não");
    case KeysText::Yes:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Sim");
    case KeysText::Cancel:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Cancelar");
    case KeysText::Attention:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Atenção");
    case KeysText::WantToDelete:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Quer eliminar");
    case KeysText::RegisterTheDraw:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Registar o concurso");
    case KeysText::PrintResultsToo:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Quer imprimir também os resultados?");
    case KeysText::KeyHasFiveAndTwo:
        return QT_TRANSLATE_NOOP("TdlgKeys", "A chave tem 5 números e 2 estrelas.");
    case KeysText::Week:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Semana");
    case KeysText::UpdateInProgress:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Actualização em curso, aguarde por favor...");
    case KeysText::ContestNo:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Concurso n.");
    case KeysText::ListHeader:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Boletim  -  Aposta  -  Prémio  -  Valor");
    case KeysText::TotalPrizes:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Total de Prémios ------>");
    case KeysText::NotDrawnYet:
        return QT_TRANSLATE_NOOP("TdlgKeys", "O sorteio ainda não foi registado.");
    case KeysText::ChangesNotSaved:
        return QT_TRANSLATE_NOOP("TdlgKeys", "As alterações não foram guardadas.");
    case KeysText::SaveNow:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Guardar agora?");
    case KeysText::BetsOfDraw:
        return QT_TRANSLATE_NOOP("TdlgKeys", "Apostas do concurso n.");
    case KeysText::ResultsAddress:
        return QT_TRANSLATE_NOOP("TdlgKeys", "https://www.euro-millions.com/results/");
    }
    // This covers a value outside the enumerators, which an enum class can still hold after a
    // cast.
    return "";
}

} // namespace

QString KeysMessage(KeysText text)
{
    // The context must match the one given to QT_TRANSLATE_NOOP, or no translation is found and
    // the source text is shown.
    return QCoreApplication::translate("TdlgKeys", sourceOf(text));
}
