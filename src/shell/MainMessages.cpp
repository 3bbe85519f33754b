/*
 * Maps each MainMessages value to its Portuguese source text and translates that text at call
 * time. QT_TRANSLATE_NOOP marks the source texts so the translation tools collect them under the
 * context "TdlgMain", while the macro leaves the pointer unchanged. MainMessage then passes the
 * same context to QCoreApplication::translate, so the lookup uses whichever translators are
 * installed when it is called. The context string in the macros and in the translate call must
 * stay identical; otherwise the lookup finds nothing and the Portuguese source is shown.
 */
#include "MainMessages.h"

#include <QCoreApplication>

namespace {

// Returns a pointer to a string literal, so the pointer stays valid for the whole run and can be
// handed to translate without copying.
const char *sourceOf(MainMessages message)
{
    // The switch lists every enumerator. A new enumerator needs its own case here, or it falls
    // through to the final return.
    switch (message) {
    case MainMessages::BetsTitle:
        return QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Registo de Apostas");
    case MainMessages::KeysTitle:
        return QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Registo de Chaves");
    case MainMessages::InformationTitle:
        return QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - O programa");
    case MainMessages::AboutTitle:
        return QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Acerca do programa");
    case MainMessages::PrizesTitle:
        return QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Prémios ganhos");
    case MainMessages::StatisticsTitle:
        return QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Estatísticas das apostas e dos sorteios");
    case MainMessages::Attention:
        return QT_TRANSLATE_NOOP("TdlgMain", "Atenção");
    case MainMessages::ChangesNotSaved:
        return QT_TRANSLATE_NOOP("TdlgMain", "As alterações não foram guardadas.");
    case MainMessages::SaveNow:
        return QT_TRANSLATE_NOOP("TdlgMain", "Guardar agora?");
    case MainMessages::Update:
        return QT_TRANSLATE_NOOP("TdlgMain", "Actualização");
    // The six help-video messages keep the enumeration's language order. Their text is the lookup
    // key for translations, so changing a source string leaves existing translations unmatched.
    case MainMessages::HelpVideoPortugueseMissing:
        return QT_TRANSLATE_NOOP("TdlgMain",
                                 "Falta o ficheiro ''video-portugues.exe'' no computador.");
    case MainMessages::HelpVideoEnglishMissing:
        return QT_TRANSLATE_NOOP("TdlgMain",
                                 "Falta o ficheiro ''video-english.exe'' no computador.");
    case MainMessages::HelpVideoSpanishMissing:
        return QT_TRANSLATE_NOOP("TdlgMain",
                                 "Falta o ficheiro ''video-espanhol.exe'' no computador.");
    case MainMessages::HelpVideoFrenchMissing:
        return QT_TRANSLATE_NOOP("TdlgMain",
                                 "Falta o ficheiro ''video-français.exe'' no computador.");
    case MainMessages::HelpVideoGermanMissing:
        return QT_TRANSLATE_NOOP("TdlgMain",
                                 "Falta o ficheiro ''video-deutsch.exe'' no computador.");
    case MainMessages::HelpVideoItalianMissing:
        return QT_TRANSLATE_NOOP("TdlgMain",
                                 "Falta o ficheiro ''video-italiano.exe'' no computador.");
    case MainMessages::NewVersion:
        return QT_TRANSLATE_NOOP("TdlgMain", "Está disponível uma nova versão.");
    case MainMessages::UpdateNow:
        return QT_TRANSLATE_NOOP("TdlgMain", "Actualizar agora?");
    case MainMessages::Updates:
        return QT_TRANSLATE_NOOP("TdlgMain", "Actualizações");
    case MainMessages::NoNewVersion:
        return QT_TRANSLATE_NOOP("TdlgMain", "Não existe nova versão.");
    case MainMessages::UpToDate:
        return QT_TRANSLATE_NOOP("TdlgMain", "O programa está actualizado.");
    case MainMessages::SwitchRestarts:
        return QT_TRANSLATE_NOOP(
            "TdlgMain", "Mudar o idioma fecha o programa e abre-o de novo no idioma escolhido.");
    case MainMessages::SwitchNow:
        return QT_TRANSLATE_NOOP("TdlgMain", "Mudar agora?");
    case MainMessages::HostedWindowBusy:
        return QT_TRANSLATE_NOOP(
            "TdlgMain", "A janela aberta a partir da janela de trabalho ainda está aberta. Feche-a "
                        "primeiro e depois escolha outra vez.");
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "";
}

} // namespace

// The translation is looked up on every call, so a message fetched after the translators change
// comes out in the new language.
QString MainMessage(MainMessages message)
{
    return QCoreApplication::translate("TdlgMain", sourceOf(message));
}
