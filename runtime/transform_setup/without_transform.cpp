// Used only while the build has no transform library: there are no tables to
// build yet. Drop this file once pq_transform is always present.
#include "runtime/transform_setup.h"

void setUpTransformTables() {}
