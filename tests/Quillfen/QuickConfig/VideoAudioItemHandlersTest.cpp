#include "Quillfen/QuickConfig/ItemDeviceFixture.h"
#include "Quillfen/QuickConfig/VideoAudioItemHandlers.h"
