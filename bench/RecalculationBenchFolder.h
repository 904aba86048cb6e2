// A temporary window folder for the benchmarks: catalogues and settings, removed at the end.
#pragma once

#include "app/steps/HeadlessForm.h"
#include "support/TempFolder.h"

namespace flowsizer {

class BenchFolder : public TempFolder {
public:
    FormPaths Paths() const { return {Path() / "settings.ini", Path()}; }
};

} // namespace flowsizer
