/*
 * Hands the whole run to RunSorteira and returns its exit code.
 */
#include "Startup.h"

int main(int argc, char **argv)
{
    return RunSorteira(argc, argv);
}
