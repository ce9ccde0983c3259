#pragma once
#include "platform/CButton.h"

// A push button drawn from up to four bitmaps: up, down (pressed), focused
// and disabled.
class CBitmapButton : public CButton {
public:
    BOOL LoadBitmaps(UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
    // Binds control `id` of `parent` and sizes it to its up bitmap.
    BOOL AutoLoad(UINT id, CWnd* parent, UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
    void SizeToContent();
};
