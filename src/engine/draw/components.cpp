/*
 * Ties particle and camera components to the current view. Cameras enter a shared list in Awake
 * and leave it on destruction; Main picks from that list, and conversions go through Sync, which
 * brings the camera's private view_ up to date before it is used.
 */
#include "engine/draw/components.h"

#include <algorithm>
#include <vector>

#include "engine/draw/view.h"

namespace fh {

namespace {
std::vector<OrthoCamera*>& Cameras() {
    static std::vector<OrthoCamera*> cams;
    return cams;
}

template <class F>
void ForParticles(Particles& self, bool withChildren, F f) {
    if (!withChildren) {
        f(self.r);
        return;
    }
    for (Particles* p : self.gameObject().GetComponentsInChildren<Particles>(true)) f(p->r);
}
}  // namespace

gfx::RenderWorld& CurrentRenderWorld() {
    if (View* s = View::Current()) return s->world();
    static gfx::RenderWorld fallback;
    return fallback;
}

void Particles::Play(bool withChildren) {
    // ForParticles has already dealt with the children, so each system is called with false.
    ForParticles(*this, withChildren, [](auto& p) { p.Play(false); });
}
void Particles::Pause(bool withChildren) {
    ForParticles(*this, withChildren, [](auto& p) { p.Pause(false); });
}
void Particles::Stop(bool withChildren) {
    ForParticles(*this, withChildren, [](auto& p) { p.Stop(false); });
}

void OrthoCamera::Awake() {
    Cameras().push_back(this);
}
void OrthoCamera::OnDestroy() {
    std::erase(Cameras(), this);
}
OrthoCamera::~OrthoCamera() {
    // After OnDestroy this second erase finds nothing; for a camera destroyed without that call it
    // keeps a dangling pointer out of the list.
    std::erase(Cameras(), this);
}

OrthoCamera* OrthoCamera::Main() {
    return Cameras().empty() ? nullptr : Cameras().back();
}

const gfx::Camera& OrthoCamera::Sync() const {
    if (View* s = View::Current()) view_.SetViewport(s->width(), s->height());
    view_.position = gameObject().position();
    view_.orthographicSize = orthographicSize;
    return view_;
}

void OrthoCamera::ApplyToStage() const {
    if (View* s = View::Current()) s->camera() = Sync();
}

}  // namespace fh
