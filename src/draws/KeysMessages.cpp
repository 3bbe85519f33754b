#include "KeysMessages.h"

#include "GameRules.h"
#include "PrizeTiers.h"

#include <QCoreApplication>

namespace {
const char *const Messages[] = {
    /* 0 */ QT_TRANSLATE_NOOP("TdlgKeys", "Falta o ficheiro Tavorin.DLL no computador."),
    /* 1 */ QT_TRANSLATE_NOOP("TdlgKeys", "Informação"),
    /* 2 */ QT_TRANSLATE_NOOP("TdlgKeys", "Foi registado o Concurso com o número"),
    /* 3 */
    QT_TRANSLATE_NOOP(
        "TdlgKeys",
        "Depois do sorteio, insira os números e estrelas e os resultados oficiais do concurso."),
    /* 4 */ QT_TRANSLATE_NOOP("TdlgKeys", "Não"),
    /* 5 */ QT_TRANSLATE_NOOP("TdlgKeys", "Sim"),
    /* 6 */ QT_TRANSLATE_NOOP("TdlgKeys", "Cancelar"),
    /* 7 */ QT_TRANSLATE_NOOP("TdlgKeys", "Atenção"),
    /* 8 */ QT_TRANSLATE_NOOP("TdlgKeys", "Quer eliminar"),
    /* 9 */ QT_TRANSLATE_NOOP("TdlgKeys", "Registar o concurso"),
    /* 10 */ QT_TRANSLATE_NOOP("TdlgKeys", "Quer imprimir também os resultados?"),
    /* 11 */ QT_TRANSLATE_NOOP("TdlgKeys", "A chave tem 5 números e 2 estrelas."),
    /* 12 */ QT_TRANSLATE_NOOP("TdlgKeys", "Semana"),
    /* 13 */ QT_TRANSLATE_NOOP("TdlgKeys", "Actualização em curso, aguarde por favor..."),
    /* 14 */ QT_TRANSLATE_NOOP("TdlgKeys", "Concurso n."),
    /* 15 */ QT_TRANSLATE_NOOP("TdlgKeys", "Boletim  -  Aposta  -  Prémio  -  Valor"),
    /* 16 */ QT_TRANSLATE_NOOP("TdlgKeys", "Total de Prémios ------>"),
    /* 17 */ QT_TRANSLATE_NOOP("TdlgKeys", "O sorteio ainda não foi registado."),
    /* 18 */ QT_TRANSLATE_NOOP("TdlgKeys", "As alterações não foram guardadas."),
    /* 19 */ QT_TRANSLATE_NOOP("TdlgKeys", "Guardar agora?"),
};
const char *const Bets = QT_TRANSLATE_NOOP("TdlgKeys", "Apostas do concurso n.");
// The public results page, followed by the draw date (dd-mm-yyyy).
const char *const ResultsAddress =
    QT_TRANSLATE_NOOP("TdlgKeys", "https://www.euro-millions.com/results/");
} // namespace

QString KeysMessage(int n)
{
    if (n >= 0 && n <= 19)
        return QCoreApplication::translate("TdlgKeys", Messages[n]);
    if (n >= 20 && n <= 33)
        return rules::PrizeLabel(n == 33 ? 0 : n - 19);
    if (n >= 34 && n <= 46)
        return rules::HitsLabel(n - 33);
    if (n >= 47 && n <= 53)
        return rules::WeekdayName(n - 46);
    if (n == 54)
        return QCoreApplication::translate("TdlgKeys", Bets);
    if (n == 55)
        return QCoreApplication::translate("TdlgKeys", ResultsAddress);
    return QString();
}
