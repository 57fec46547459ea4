// How the teacher's tool ends, for scripts that call it.
#pragma once

enum TExitStatus : int {
    kAllWell = 0,
    kBadInput = 1,       // some file or folder could not be used; named on stderr
    kBadCommandLine = 2,
};
