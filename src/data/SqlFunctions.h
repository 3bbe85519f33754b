#pragma once

// The SQL functions and the SQLite handle are part of the SQLite module.
#include "SqliteEngine.h"
