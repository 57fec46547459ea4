// An empty line edit tells of its caret for the first time when it first
// takes the focus, just before Qt tells of the focus; Orca 43 takes that for
// the arrival, silently, and passes over the focus that follows, so the first
// arrival in an empty field («Группа:», «Найти:») is not heard. Each field's
// caret is told once as the field is first shown, before any focus.
#pragma once

void TellFieldCaretsEarly();
