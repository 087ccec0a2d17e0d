#pragma once
// The generation count belongs to the run control; a picture that is new
// (a fill, a paste) asks it to count from 0 again. An interface, so the
// commands that make new pictures need not know the run's window side.
class GenerationReset {
public:
    virtual void ResetGeneration() = 0;

protected:
    ~GenerationReset() = default;
};
