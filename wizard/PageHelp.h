// What F1 opens on each page of the wizard: the page's own «Пояснение...»
// topic where it has a button, the guide's section for the page otherwise.
#pragma once

const char* PageHelpTopic(int page);
