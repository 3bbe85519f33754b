#include "ProgramSwitches.h"

#include <cstdio>
#include <cstring>

std::optional<int> HandleInformationSwitches(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("sorteira %s (build %d)\n", SORTEIRA_VERSION, SORTEIRA_BUILD);
            return 0;
        }
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs("Usage:\n"
                       "  sorteira\n"
                       "  sorteira --help | --version\n"
                       "\n"
                       "Sorteira keeps the EuroMillions draws and your bet slips, works out what\n"
                       "every bet won and keeps weekly ledgers of prizes and of money spent.\n"
                       "Started without arguments it opens its main window on the data files of\n"
                       "its data folder (SORTEIRA_HOME, or the folder 'sorteira-datafile where'\n"
                       "prints), writing empty ones there on the first start of an installed\n"
                       "copy. Other arguments are ignored.\n"
                       "\n"
                       "Options:\n"
                       "  -h, --help  Print this help and end.\n"
                       "  --version   Print the version and build and end.\n",
                       stdout);
            return 0;
        }
    }
    return std::nullopt;
}
