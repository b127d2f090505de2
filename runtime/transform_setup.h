#pragma once

// Builds the transform library's tables on the first call in the process.
void setUpTransformTables();
