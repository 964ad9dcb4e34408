// The masters table (to be built).
#include "files/masters.h"

void updateMastersTable() {}
void showMastersScreen() {}
