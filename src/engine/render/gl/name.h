#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns one OpenGL object, made and deleted by the given pair of calls.
class Name {
public:
    Name(void (*generate)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)) : destroy_(destroy) {
        generate(1, &id_);
    }
    ~Name() { destroy_(1, &id_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
    void (*destroy_)(GLsizei, const GLuint*);
};

}  // namespace engine::gl
