// A texture as the source of a framebuffer blit. The frame queue copies large
// opaque quads shown texel for texel with glBlitFramebuffer instead of
// shading them: the copy writes the same pixels, and llvmpipe does it as a
// plain memory copy when the formats match, several times faster than a
// textured quad over the whole window.
#include "engine/gl_api.h"
#include "engine/texture.h"

namespace tessil {

bool Texture::bindForReading() {
    if (!glCanBlit() || !nameIsCurrent()) return false;
    if (framebufferGeneration_ != glContextGeneration()) {
        // Made (or refused) in a context that is gone.
        readFramebuffer_ = 0;
        framebufferRefused_ = false;
        framebufferGeneration_ = glContextGeneration();
    }
    if (framebufferRefused_) return false;
    if (readFramebuffer_ == 0) {
        GLuint name = 0;
        gl.GenFramebuffers(1, &name);
        if (name == 0) {
            framebufferRefused_ = true;
            return false;
        }
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, name);
        gl.FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName, 0);
        if (gl.CheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            gl.DeleteFramebuffers(1, &name);
            framebufferRefused_ = true;
            return false;
        }
        readFramebuffer_ = name;
        return true;
    }
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    return true;
}

void Texture::releaseFramebuffer() {
    if (readFramebuffer_ != 0 && framebufferGeneration_ == glContextGeneration()) {
        const GLuint name = readFramebuffer_;
        gl.DeleteFramebuffers(1, &name);
    }
    readFramebuffer_ = 0;
    framebufferRefused_ = false;
}

}  // namespace tessil
