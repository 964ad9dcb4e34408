// The masters table in SCORES.DAT and the masters screen.
#pragma once

void updateMastersTable();
void showMastersScreen();
