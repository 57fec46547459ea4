// The input of the worked example, shared by the tests and the benchmarks.
#pragma once

#include "design/Maindef.h"

// The input of the worked example: package row 0, 100 ICs, connector 1,
// control element 1, board thickness 1, spacing 7, construction type 1, weights 1.
inline void LoadWorkedExample()
{
    const TIcPackage& ic = PackageTable[0];
    IcCount = 100;
    PackageIndex = 0;
    CurrentIc.SizeX = ic.SizeX;
    CurrentIc.SizeY = ic.SizeY;
    CurrentIc.PitchX = ic.PitchX;
    CurrentIc.PitchY = ic.PitchY;
    CurrentIc.Mass = ic.Mass;
    CurrentIc.MarginX = ic.MarginX;
    ConnectorType = 1;
    CurrentConnector.Length = ConnectorTable[1].Length;
    CurrentConnector.Width = ConnectorTable[1].Width;
    CurrentConnector.Height = ConnectorTable[1].Height;
    CurrentConnector.Mass = ConnectorTable[1].Mass;
    ControlType = 1;
    CurrentControl.Width = ControlElementTable[1].Width;
    CurrentControl.Height = ControlElementTable[1].Height;
    CurrentControl.Mass = ControlElementTable[1].Mass;
    BoardThickness = 1.0L;
    CellSpacing = 7.0L;
    ConstructionType = 1;
    Phi1 = Phi2 = Phi3 = Phi8 = 1.0L;
}
