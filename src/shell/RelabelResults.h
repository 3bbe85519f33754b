#pragma once

#include <functional>

class StoredLabels;
class TdlgDM1;

// Brings the labels the program stored in the databases to the interface
// language `target` (1 Portuguese ... 6 Italian).
namespace relabel {

// The language of the labels stored in ResultsEuro: the Lang of its first
// row in order of Chave (as text); 0 when there is no row or that row holds
// no language number.
int StoredLanguage(TdlgDM1 &dm);

// True when some ResultsEuro row holds the labels of a language other than
// `target`, so RelabelResults has rows to rewrite.
bool NeedsRelabel(TdlgDM1 &dm, int target);

// Rewrites, in one transaction over both files, every ResultsEuro row whose
// Lang is a language other than `target`: its tier label, its hits label (or
// unassigned marker) and the country names in its winner text become those
// of `target`, and its Lang becomes `target`. A label of no known language
// stays as it is; a row without a language number keeps its texts. The first
// row's Lang becomes `target` in any case, and the month abbreviations of
// Meses those of `target`. On a failure nothing is changed and the error
// goes on. The data module's results and months tables are refreshed.
void RelabelResults(TdlgDM1 &dm, const StoredLabels &labels, int target);

// Ends a language switch that a run did not end. A switch saves the new
// language in the settings before it rewrites the stored labels, so a run
// stopped in between leaves settings in `language` over a register in the
// language it had. When the register's language (StoredLanguage) is another
// language than `language`, or the month names of Meses are not those of
// `language` (as in a register without draws), the stored labels and the
// months are rewritten into `language`. True when they were.
bool FinishLanguageSwitch(TdlgDM1 &dm, int language);

} // namespace relabel

// Tests stop a language switch at each of its steps.
namespace language_switch_testing {
enum class Step
{
    Confirmed,     // asked and any pending edit settled; nothing written yet
    SettingsSaved, // the new language is in the settings file
    LabelsWritten, // the stored labels are rewritten, not yet committed
    Committed,     // the rewrite is committed; the restart comes next
};
extern std::function<void(Step)> reached;
void reach(Step step);
} // namespace language_switch_testing
