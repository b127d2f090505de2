#include "runtime/transform_setup.h"
#include "transform/fft_tables.h"

void setUpTransformTables() { fftEnsureInit(); }
