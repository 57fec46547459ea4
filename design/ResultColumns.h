// The columns of the results table, left to right, by what each shows: the
// variant's number, its three inputs and its computed values.
#pragma once

namespace ResultColumn {
enum : int {
    Variant,
    Scheme,
    Connector,
    BoardSize,
    Nx,
    Ny,
    CellCount,
    Package,
    InnerSize,
    Housing,
    Mass,
    Volume,
    FailureIntensity,
    Quality,
};
} // namespace ResultColumn

constexpr int ResultColumnCount = ResultColumn::Quality + 1;
