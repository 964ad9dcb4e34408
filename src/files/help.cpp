// The help viewer (to be built).
#include "files/help.h"

void showHelp() {}
