/*
 * Turns a Frame into OpenGL ES calls: the target is cleared, then the sky, the world and the
 * overlay are drawn in that order, into the window or into an offscreen buffer read back as a
 * bitmap. Flat and world passes refill the same vertex and index buffers and share one map of
 * uploaded textures. GL state outlives a call, so each pass sets what it relies on and switches
 * its scissor or depth test off again.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/render/shaders.h"

namespace qm {
namespace {

// A shader that fails to compile makes the link fail too, so the one check after linking covers
// both.
GLuint LinkProgram(const char* prelude, const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = glCreateShader(kind);
    // The prelude has to come first: it holds the #version line, which must open a GLSL source,
    // and defines the TEXEL that the fragment sources use.
    const char* pieces[] = {prelude, source};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw Error("the graphics driver rejected a shader: {}", reason);
  }
  return program;
}

// The order matters, because the draws pick a program by whether the batch has a texture: index 0
// is plain, 1 is textured.
std::array<unsigned, 2> LinkPrograms(const char* vertexSource, const char* fragmentSource) {
  return {LinkProgram(shaders::kPlainPrelude, vertexSource, fragmentSource),
          LinkProgram(shaders::kTexturedPrelude, vertexSource, fragmentSource)};
}

// Bytes are normalised, so a colour byte of 255 reaches the shader as 1.0, while floats pass
// unchanged. The offset counts from the start of the buffer bound at the time, so UploadQuads must
// come first.
void SetAttribute(GLuint index, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void DrawQuads(int first, int count, bool opaque) {
  opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * 6 * sizeof(GLuint)));
}

}  // namespace

Renderer::Renderer() {
  const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!driver) throw Error("there is no graphics context to draw with");
  isSoftware_ = std::string_view(driver).find("llvmpipe") != std::string_view::npos;
  flatPrograms_ = LinkPrograms(shaders::kFlatVertex, shaders::kFlatFragment);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
}

Renderer::~Renderer() {
  for (const auto& [texture, uploaded] : textures_) glDeleteTextures(1, &uploaded.name);
  for (const auto& programs : {flatPrograms_, worldPrograms_}) {
    for (const GLuint program : programs) glDeleteProgram(program);
  }
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void Renderer::Draw(const Frame& frame) {
  DropDeadTextures();
  glViewport(0, 0, frame.width, frame.height);
  glDisable(GL_DITHER);
  // Colours are expected already multiplied by their alpha, so the source is added whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
  // The depth clear obeys the depth mask, which DrawWorld therefore leaves switched on.
  glClear(GL_COLOR_BUFFER_BIT | (frame.world.quads.empty() ? 0 : GL_DEPTH_BUFFER_BIT));
  DrawFlat(frame.sky, frame);
  DrawWorld(frame.world);
  DrawFlat(frame.overlay, frame);
}

Bitmap Renderer::DrawToBitmap(const Frame& frame) {
  GLuint target = 0;
  GLuint planes[2] = {};
  glGenFramebuffers(1, &target);
  glGenRenderbuffers(2, planes);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  const auto attach = [&](GLuint plane, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, plane);
    glRenderbufferStorage(GL_RENDERBUFFER, format, frame.width, frame.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, plane);
  };
  attach(planes[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(planes[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);

  Bitmap bitmap(frame.width, frame.height);
  const bool isUsable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (isUsable) {
    Draw(frame);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  }
  // Deleting the bound framebuffer binds 0 again. Both deletes stand before the throw, so a size
  // the driver refuses leaves no buffers behind.
  glDeleteFramebuffers(1, &target);
  glDeleteRenderbuffers(2, planes);
  if (!isUsable) throw Error("cannot draw a picture of {} by {} pixels", frame.width, frame.height);

  // The rows arrive bottom first.
  for (int y = 0; y < bitmap.height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
  }
  // A batch drawn without blending writes its own alpha over the background's 1, so the top byte,
  // which is alpha, is set to 255 throughout.
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000u;
  return bitmap;
}

void Renderer::DrawFlat(const DrawList& list, const Frame& frame) {
  if (list.QuadCount() == 0) return;
  using Vertex = DrawList::Vertex;
  flatQuads_.clear();
  for (const DrawList::Batch& batch : list.Batches())
    flatQuads_.insert(flatQuads_.end(), batch.quads.begin(), batch.quads.end());
  UploadQuads(flatQuads_.data(), flatQuads_.size(), sizeof(DrawList::Quad));
  SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  // The world pass leaves attribute 3 enabled, and flat vertices hold nothing for it to read.
  glDisableVertexAttribArray(3);
  for (const GLuint program : flatPrograms_) {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), frame.width, frame.height);
  }

  glEnable(GL_SCISSOR_TEST);
  int firstQuad = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const glm::ivec2 from(glm::round(batch.clip.min));
    // A clip turned inside out becomes an empty one here. glScissor refuses a negative size and
    // would leave the previous batch's rectangle in force.
    const glm::ivec2 to = glm::max(from, glm::ivec2(glm::round(batch.clip.max)));
    // GL counts rows from the bottom: in a picture 600 high, a clip from 100 to 150 starts at 600
    // - 150 = 450 and is 50 high.
    glScissor(from.x, frame.height - to.y, to.x - from.x, to.y - from.y);
    glUseProgram(flatPrograms_[batch.texture != nullptr]);
    Bind(batch.texture);
    DrawQuads(firstQuad, static_cast<int>(batch.quads.size()), batch.opaque);
    firstQuad += static_cast<int>(batch.quads.size());
  }
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawWorld(const WorldList& world) {
  if (world.quads.empty()) return;
  // Linked when the world is first drawn: a software driver spends time and memory on each, and the title has none.
  if (!worldPrograms_[0]) worldPrograms_ = LinkPrograms(shaders::kWorldVertex, shaders::kWorldFragment);
  using Vertex = WorldList::Vertex;
  UploadQuads(world.quads.data(), world.quads.size(), sizeof(WorldList::Quad));
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, emission));
  for (const GLuint program : worldPrograms_) {
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "projection"), 1, GL_FALSE, &world.projection[0][0]);
    glUniform2f(glGetUniformLocation(program, "fogRange"), world.fogStart, world.fogRate);
    glUniform3f(glGetUniformLocation(program, "fogColor"), world.fogColor.r, world.fogColor.g, world.fogColor.b);
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  for (const WorldList::Batch& batch : world.batches) {
    // Blended batches are tested against depth but do not write it, so they hide nothing that is
    // drawn after them.
    glDepthMask(batch.opaque);
    glUseProgram(worldPrograms_[batch.texture != nullptr]);
    Bind(batch.texture);
    DrawQuads(batch.firstQuad, batch.quadCount, batch.opaque);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

void Renderer::UploadQuads(const void* quads, std::size_t count, std::size_t quadBytes) {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * quadBytes), quads, GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  if (count <= indexedQuads_) return;

  // The index pattern is the same for any list, so it is only rebuilt when a list outgrows it, and
  // then with room to spare: 100 quads index 200, and the next rebuild waits for a list of 201.
  indexedQuads_ = count * 2;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
    // The two triangles share corners 0 and 2: quad 2 owns vertices 8 to 11 and yields 8, 9, 10,
    // 8, 10, 11.
    for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void Renderer::Bind(const TexturePtr& texture) {
  if (!texture) return;
  const auto [entry, isNew] = textures_.try_emplace(texture.get(), Uploaded{texture});
  if (isNew) glGenTextures(1, &entry->second.name);
  glBindTexture(GL_TEXTURE_2D, entry->second.name);
  if (isNew) {
    Create(*texture);
  } else if (texture->staleBottom > texture->staleTop && texture->staleRight > texture->staleLeft) {
    // The stale rectangle is cut from wider rows, so GL is told how far apart they lie. The 0
    // afterwards restores tightly packed rows, which the whole upload in Create relies on.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture->bitmap.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, texture->staleLeft, texture->staleTop, texture->staleRight - texture->staleLeft,
                    texture->staleBottom - texture->staleTop, GL_RGBA, GL_UNSIGNED_BYTE,
                    &texture->bitmap.At(texture->staleLeft, texture->staleTop));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  texture->staleLeft = texture->staleTop = texture->staleRight = texture->staleBottom = 0;
}

// Fills the texture that Bind has just bound. One with a redraw gives up its pixels after the
// upload, so if it is created again they are empty and are drawn anew.
void Renderer::Create(Texture& texture) const {
  using Sampling = Texture::Sampling;
  Bitmap& bitmap = texture.bitmap;
  if (texture.redraw && bitmap.pixels.empty()) {
    Bitmap redrawn = texture.redraw();
    // What shows it was laid out at the first size, so a drawing that fails this time leaves its place clear.
    const bool isSame = redrawn.width == bitmap.width && redrawn.height == bitmap.height;
    bitmap = isSame ? std::move(redrawn) : Bitmap(bitmap.width, bitmap.height);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  // The card keeps its own copy, which on a software renderer is a second one in memory.
  if (texture.redraw) std::vector<std::uint32_t>().swap(bitmap.pixels);
  const bool hasMipmaps = texture.sampling != Sampling::Smooth;
  if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // Blending two mipmap levels doubles a software renderer's work.
  const GLint mipmapFilter = isSoftware_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  const GLint wrap = texture.sampling == Sampling::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Without mipmaps the filter must be a plain one, as a texture lacking the levels its filter
  // asks for is incomplete and samples as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? mipmapFilter : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.sampling == Sampling::Blocky ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// A texture can die between pictures without any GL call, so its GL name is released here, at the
// start of the next Draw.
void Renderer::DropDeadTextures() {
  std::erase_if(textures_, [](const auto& entry) {
    if (entry.second.source.expired()) glDeleteTextures(1, &entry.second.name);
    return entry.second.source.expired();
  });
}

}  // namespace qm
