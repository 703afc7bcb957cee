#pragma once

// The summary of a team game shares its layout and its base with the other game summaries.
#include "home/summary/TeamGameSummaryController.h"
