// The help viewer: nine pages paged with Prev, Quit and Next.
#pragma once

void showHelp();
