#include "copy/CadText.h"
