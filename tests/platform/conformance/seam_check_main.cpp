// The seam check, run by the front end it is linked with.
#include "platform/conformance/seam_check.h"

int main() { seamcheck::run(); }
