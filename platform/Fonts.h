// The windows are designed with Windows font families; map them once, before any
// window exists, to installed families that carry Cyrillic glyphs.
#pragma once

void InstallFontSubstitutions();
