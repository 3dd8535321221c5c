#pragma once

// A window or a pet that the pop-up stack's back key reaches: the pop-up manager keeps its object
// and hands it the key at the moment of the back order it holds.
class IBackKeyHandler {
public:
    virtual ~IBackKeyHandler() = default;
    virtual void OnBackKey() = 0;
};
