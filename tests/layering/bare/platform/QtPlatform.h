// Stands for the Qt services in this sample tree.
#pragma once
