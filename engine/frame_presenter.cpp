// The frame's framebuffer and its copies to the window (frame_presenter.h).
//
// OpenGL counts rows from the bottom while layouts count them from the top,
// hence the turned-over y coordinates of every rectangle in the window.
#include "engine/frame_presenter.h"

#include "engine/gl_api.h"

namespace tessil {

bool FramePresenter::makeTarget(Target& target, int width, int height) {
    if (!glCanBlit()) return false;
    GLuint framebuffer = 0, storage = 0;
    gl.GenFramebuffers(1, &framebuffer);
    gl.GenTextures(1, &storage);
    if (framebuffer == 0 || storage == 0) return false;
    // Blue first, as the window and the pictures' textures keep their pixels:
    // a blit between two orders is a shaded pass on llvmpipe, within one it
    // is a memory copy. The unsized format lets Mesa keep the order it is
    // given. The texture binding the engine believes in is put back.
    GLint bound = 0;
    gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    gl.BindTexture(GL_TEXTURE_2D, storage);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    gl.BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage, 0);
    const bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.BindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    if (!complete) {
        gl.DeleteFramebuffers(1, &framebuffer);
        gl.DeleteTextures(1, &storage);
        return false;
    }
    target = Target{framebuffer, storage, width, height};
    return true;
}

void FramePresenter::dropTarget(Target& target) {
    if (target.framebuffer != 0) {
        const GLuint framebuffer = target.framebuffer, storage = target.storage;
        gl.DeleteFramebuffers(1, &framebuffer);
        gl.DeleteTextures(1, &storage);
    }
    target = Target{};
}

bool FramePresenter::start(int frameWidth, int frameHeight) {
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    if (!makeTarget(frame_, frameWidth, frameHeight)) {
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    return true;
}

void FramePresenter::setLabel(Label label, const LabelPicture& picture, int centreX, int top) {
    LabelSlot& slot = labels_[label];
    if (!started()) return;
    // A label is a texture, so that its pixels can be sent as they are; the
    // engine's record of the bound texture stays true because the binding is
    // put back.
    if (slot.target.width != picture.width || slot.target.height != picture.height) {
        dropTarget(slot.target);
        GLuint texture = 0, framebuffer = 0;
        gl.GenTextures(1, &texture);
        gl.GenFramebuffers(1, &framebuffer);
        slot.target = Target{framebuffer, texture, picture.width, picture.height};
    }
    GLint bound = 0;
    gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    gl.BindTexture(GL_TEXTURE_2D, slot.target.storage);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.pixels.data());
    gl.BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    gl.BindFramebuffer(GL_FRAMEBUFFER, slot.target.framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.target.storage, 0);
    gl.BindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    slot.x = centreX - picture.width / 2;
    slot.y = top;
    slot.runs.clear();
    for (int y = 0; y < picture.height; ++y) {
        int left = 0, right = picture.width;
        while (left < right && picture.at(left, y).alpha() == 0) ++left;
        while (right > left && picture.at(right - 1, y).alpha() == 0) --right;
        if (left == right) continue;
        if (!slot.runs.empty()) {
            LabelRun& last = slot.runs.back();
            if (last.bottom == y && last.left == left && last.right == right) {
                last.bottom = y + 1;
                continue;
            }
        }
        slot.runs.push_back(LabelRun{y, y + 1, left, right});
    }
}

std::uint32_t FramePresenter::composed() {
    bool any = false;
    for (const LabelSlot& slot : labels_) any = any || slot.shown;
    if (!any) return frame_.framebuffer;
    if (withLabels_.framebuffer == 0 && !makeTarget(withLabels_, frameWidth_, frameHeight_)) return frame_.framebuffer;
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, withLabels_.framebuffer);
    gl.BlitFramebuffer(0, 0, frameWidth_, frameHeight_, 0, 0, frameWidth_, frameHeight_, GL_COLOR_BUFFER_BIT,
                       GL_NEAREST);
    for (const LabelSlot& slot : labels_) {
        if (!slot.shown) continue;
        // The label's rows were sent from the top; the frame's go up.
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, slot.target.framebuffer);
        for (const LabelRun& run : slot.runs)
            gl.BlitFramebuffer(run.left, run.top, run.right, run.bottom, slot.x + run.left,
                               frameHeight_ - slot.y - run.top, slot.x + run.right, frameHeight_ - slot.y - run.bottom,
                               GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return withLabels_.framebuffer;
}

void FramePresenter::clearBars(int outputWidth, int outputHeight, const FrameLayout& layout) {
    if (layout.x <= 0 && layout.y <= 0 && layout.width >= outputWidth && layout.height >= outputHeight) return;
    // Only the bars: clearing the whole window would cost a second pass over
    // every pixel the copy writes anyway.
    const int top = outputHeight - layout.y;  // in OpenGL rows
    const int bottom = top - layout.height;
    const struct {
        int x, y, w, h;
    } bars[] = {
        {0, top, outputWidth, outputHeight - top},
        {0, 0, outputWidth, bottom},
        {0, bottom, layout.x, layout.height},
        {layout.x + layout.width, bottom, outputWidth - layout.x - layout.width, layout.height},
    };
    gl.Enable(GL_SCISSOR_TEST);
    for (const auto& bar : bars) {
        if (bar.w <= 0 || bar.h <= 0) continue;
        gl.Scissor(bar.x, bar.y, bar.w, bar.h);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    }
    gl.Disable(GL_SCISSOR_TEST);
}

void FramePresenter::readFrame(std::uint32_t* pixels) {
    if (!started()) return;
    // Read back in the frame's own order, a plain copy.
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer);
    gl.ReadPixels(0, 0, frameWidth_, frameHeight_, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    gl.BindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
}

void FramePresenter::present(int outputWidth, int outputHeight, const FrameLayout& layout) {
    if (!started()) return;
    std::uint32_t source = composed();
    int sourceWidth = frameWidth_, sourceHeight = frameHeight_;
    GLenum filter = GL_NEAREST;
    if (layout.smooth) {
        const int width = frameWidth_ * layout.factor, height = frameHeight_ * layout.factor;
        if (enlarged_.width != width || enlarged_.height != height) {
            dropTarget(enlarged_);
            makeTarget(enlarged_, width, height);
        }
        if (enlarged_.framebuffer != 0) {
            gl.BindFramebuffer(GL_READ_FRAMEBUFFER, source);
            gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, enlarged_.framebuffer);
            gl.BlitFramebuffer(0, 0, frameWidth_, frameHeight_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            source = enlarged_.framebuffer;
            sourceWidth = width;
            sourceHeight = height;
            filter = GL_LINEAR;
        }
    }
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, source);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    clearBars(outputWidth, outputHeight, layout);
    const int top = outputHeight - layout.y;
    gl.BlitFramebuffer(0, 0, sourceWidth, sourceHeight, layout.x, top - layout.height, layout.x + layout.width, top,
                       GL_COLOR_BUFFER_BIT, filter);
    gl.BindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
}

}  // namespace tessil
