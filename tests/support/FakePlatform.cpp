/*
 * Implements the scripted side of FakePlatform: Pass moves both clocks, Rnd hands out queued
 * draws, and DoEvents, MsgBox and ShowModal count or record each call before running the test's
 * optional hook.
 */
#include "support/FakePlatform.h"

#include <QFileInfo>

#include <cmath>

namespace zanmor::testing {

void FakePlatform::Pass(double seconds)
{
    Steady += seconds;
    // Only the wall clock wraps at midnight: 86000 plus 1000 seconds gives 600, while Steady keeps
    // growing.
    Time = static_cast<float>(std::fmod(Time + seconds, 86400.0));
}

float FakePlatform::Rnd()
{
    ++RndCalls;
    if (Draws.empty())
        return 0.0f;
    const float value = Draws.front();
    Draws.pop_front();
    return value;
}

void FakePlatform::DoEvents()
{
    ++Yields;
    if (OnDoEvents)
        OnDoEvents();
}

void FakePlatform::MsgBox(const QString& prompt, MsgBoxStyle style, const QString& title)
{
    Messages.push_back({prompt, style, title});
    if (OnMsgBox)
        OnMsgBox(Messages.back());
}

bool FakePlatform::LoadPicture(const QString& path)
{
    PicturesTried.append(path);
    // Every path is recorded, but it loads only if it is an existing file not marked unreadable.
    return QFileInfo(path).isFile() && !UnreadablePictures.contains(path);
}

void FakePlatform::ShowModal(Form2& form)
{
    ++ModalShows;
    if (OnShowModal)
        OnShowModal(form);
}

}  // namespace zanmor::testing
