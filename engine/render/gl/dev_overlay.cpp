/*
 * Passes SDL events to ImGui and builds the timing, entity tree and inspector windows from the
 * live scene once a frame. handleEvent decides beforehand which events still go to the game.
 * Clicking a node in the tree sets selected_, which the inspector reads later in the same frame.
 * Frame times are recorded even while the overlay is hidden, so the plot already has a history
 * when it opens.
 */
#include "engine/render/gl/dev_overlay.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/glyph_atlas.h"
#include "engine/render/gl/inspector_rows.h"

namespace zd {

namespace {

constexpr float kFontPixels = 16.0f;

// The game's own font, so Chinese entity names read; ImGui's built-in one when it is missing.
void loadFont(ImGuiIO& io) {
  const std::string font = Settings::getString("font", kDefaultFont);
  // The error_code overload reports failure by returning false instead of throwing, so an
  // unreadable path also ends in the built-in font.
  std::error_code error;
  if (!std::filesystem::is_regular_file(font, error)) {
    Log::write("overlay: cannot open the font {0} (setting \"font\"); using the built-in one", font);
    return;
  }
  // Common simplified Chinese only: the full range would make a huge atlas; others show as "?".
  io.Fonts->AddFontFromFileTTF(font.c_str(), kFontPixels, nullptr, io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
}

bool isPointerEvent(Uint32 type) {
  switch (type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return true;
    default:
      return false;
  }
}

}  // namespace

DevOverlay::DevOverlay(GlWindow& window) {
  assert(!ImGui::GetCurrentContext() && "one overlay per process");
  // The context comes first: GetIO, the font and both backends all work on the current one.
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // window layout is not saved beside the game
  loadFont(io);
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), SDL_GL_GetCurrentContext());
  // The backend puts this line at the head of its shaders; it selects the GLSL of ES 3.0.
  ImGui_ImplOpenGL3_Init("#version 300 es");
}

DevOverlay::~DevOverlay() {
  // Reverse order of the constructor, because both backends still need the context while they shut
  // down.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DevOverlay::handleEvent(const SDL_Event& e) {
  if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.scancode == SDL_SCANCODE_F1) {
    // Key repeat is ignored, or holding F1 would flip the overlay over and over. The release is
    // taken as well, so the game is not handed half a press.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) visible_ = !visible_;
    return true;
  }
  // Hidden, ImGui hears nothing: typed text would pile up until it is shown.
  if (!visible_) return false;
  ImGui_ImplSDL2_ProcessEvent(&e);
  // The capture flags were last computed by NewFrame, so they describe the windows as they stood
  // in the previous drawn frame.
  const ImGuiIO& io = ImGui::GetIO();
  if (isPointerEvent(e.type)) return io.WantCaptureMouse;
  if (e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT) return io.WantCaptureKeyboard;
  // Key releases end here: a key pressed in the game and released while a text field has the
  // keyboard would otherwise stay down for the game.
  return false;
}

void DevOverlay::draw(Runtime& runtime, float frameSeconds) {
  // The slot is written first and next_ then moves on, wrapping from 119 to 0. recorded_ stops at
  // 120.
  frameMs_[static_cast<std::size_t>(next_)] = frameSeconds * 1000.0f;
  next_ = (next_ + 1) % kFrameHistory;
  recorded_ = std::min(recorded_ + 1, kFrameHistory);
  if (!visible_) return;

  // Both backends must start their frame before ImGui::NewFrame, which reads the display size,
  // time and input they supply.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  drawTimings(runtime);
  if (Scene* scene = runtime.scenes().activeScene()) drawEntityTree(*scene);
  drawInspector();
  ImGui::Render();
  // The backend is built for desktop GL and also touches polygon mode and primitive restart,
  // which an ES context lacks: it draws correctly and leaves GL_INVALID_ENUM set.
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevOverlay::drawTimings(Runtime& runtime) {
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
  ImGui::Begin("Frame", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  float sum = 0.0f;
  // Slots 0 to recorded_ - 1 are filled whether or not the ring has wrapped, and a sum does not
  // care about their order.
  for (int i = 0; i < recorded_; ++i) sum += frameMs_[static_cast<std::size_t>(i)];
  const float average = recorded_ ? sum / static_cast<float>(recorded_) : 0.0f;
  // The newest sample sits just behind next_. Adding kFrameHistory keeps the index from going
  // negative: with next_ at 0 it gives 119.
  const float current = frameMs_[static_cast<std::size_t>((next_ + kFrameHistory - 1) % kFrameHistory)];
  ImGui::Text("frame %.2f ms", static_cast<double>(current));
  ImGui::Text("average %.2f ms over %d frames", static_cast<double>(average), recorded_);
  // Oldest first: once the ring is full the oldest sample sits at next_.
  const int offset = recorded_ == kFrameHistory ? next_ : 0;
  // The plot's top is twice the average, which puts a typical frame at half height: an average of
  // 16 ms gives a range of 0 to 32. The floor of 1 keeps the range from being empty.
  ImGui::PlotLines("##frames", frameMs_.data(), recorded_, offset, nullptr, 0.0f, std::max(2.0f * average, 1.0f),
                   ImVec2(240, 60));
  ImGui::Text("simulated %.2f s, frame %lld", runtime.simulatedSeconds(), runtime.framesRun());
  ImGui::Text("scene %s", runtime.scenes().activeSceneName().c_str());
  ImGui::End();
}

void DevOverlay::drawEntityTree(Scene& scene) {
  ImGui::SetNextWindowPos(ImVec2(10, 190), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(300, 520), ImGuiCond_FirstUseEver);
  ImGui::Begin("Entities");
  for (Entity* root : scene.roots()) drawEntityNode(*root);
  ImGui::End();
}

void DevOverlay::drawEntityNode(Entity& entity) {
  // Only the arrow opens a node, which leaves a click on the label free to select it.
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (entity.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_ == &entity) flags |= ImGuiTreeNodeFlags_Selected;
  // Inactive entities read dimmed.
  if (!entity.activeInHierarchy())
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  // The address serves as the node's ID, so entities with equal names open and close separately.
  // The name goes through "%s", so a percent sign in it stays plain text.
  const bool open =
      ImGui::TreeNodeEx(&entity, flags, "%s%s", entity.name.c_str(), entity.activeSelf() ? "" : " (inactive)");
  // Repeats the test made before the push; nothing in between changes the entity, so pushes and
  // pops stay balanced.
  if (!entity.activeInHierarchy()) ImGui::PopStyleColor();
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &entity;
  // TreeNodeEx pushes only when it returns true, so a closed node must not reach TreePop.
  if (!open) return;
  for (Entity* child : entity.transform().children()) drawEntityNode(*child);
  ImGui::TreePop();
}

void DevOverlay::drawInspector() {
  // The Ref is read afresh each frame, and with nothing selected there is no inspector window.
  Entity* entity = selected_.get();
  if (!entity) return;
  ImGui::SetNextWindowPos(ImVec2(860, 10), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(410, 700), ImGuiCond_FirstUseEver);
  ImGui::Begin("Inspector");
  ImGui::Text("%s", entity->path().c_str());
  bool active = entity->activeSelf();
  if (ImGui::Checkbox("active", &active)) entity->setActive(active);
  ImGui::InputText("tag", &entity->tag);
  ImGui::InputInt("layer", &entity->layer);

  Transform& t = entity->transform();
  if (ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) {
    ImGui::DragFloat3("position", &t.localPosition.x, 0.05f);
    // The angles are edited in a copy and written back only on a drag, so merely looking at an
    // entity leaves its rotation untouched.
    glm::vec3 euler = t.localEulerAngles();
    if (ImGui::DragFloat3("rotation", &euler.x, 0.5f)) t.setLocalEulerAngles(euler);
    ImGui::DragFloat3("scale", &t.localScale.x, 0.01f);
  }
  for (const auto& component : entity->components()) {
    // Every component draws an "enabled" checkbox, and two may share a type name; scoping the IDs
    // by address keeps their widgets apart.
    ImGui::PushID(component.get());
    if (ImGui::CollapsingHeader(std::string(component->typeName()).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
      bool enabled = component->enabled();
      if (ImGui::Checkbox("enabled", &enabled)) component->setEnabled(enabled);
      for (FieldRow& row : inspectorRows(*component)) drawRow(row);
    }
    ImGui::PopID();
  }
  ImGui::End();
}

// Draws one reflected field and, for records and lists, its children by recursion. row.kind must
// match the alternative held in row.value, since std::get throws std::bad_variant_access on a
// mismatch.
void DevOverlay::drawRow(FieldRow& row) {
  ImGui::PushID(row.name.c_str());
  const char* name = row.name.c_str();
  switch (row.kind) {
    case FieldKind::Bool:
      ImGui::Checkbox(name, std::get<bool*>(row.value));
      break;
    case FieldKind::Int:
      ImGui::InputInt(name, std::get<int*>(row.value));
      break;
    case FieldKind::Byte:
      ImGui::InputScalar(name, ImGuiDataType_U8, std::get<std::uint8_t*>(row.value));
      break;
    case FieldKind::Float:
      ImGui::DragFloat(name, std::get<float*>(row.value), 0.05f);
      break;
    case FieldKind::Text:
      ImGui::InputText(name, std::get<std::string*>(row.value));
      break;
    case FieldKind::Vec2:
      ImGui::DragFloat2(name, &std::get<glm::vec2*>(row.value)->x, 0.05f);
      break;
    case FieldKind::Vec3:
      ImGui::DragFloat3(name, &std::get<glm::vec3*>(row.value)->x, 0.05f);
      break;
    case FieldKind::Vec4:
      ImGui::DragFloat4(name, &std::get<glm::vec4*>(row.value)->x, 0.05f);
      break;
    case FieldKind::Ref:
      ImGui::LabelText(name, "%s", row.text.c_str());
      break;
    case FieldKind::Record:
    case FieldKind::List:
      // The ID is the fixed "##node" inside the row's own scope, so an open node stays open when
      // row.text changes.
      if (ImGui::TreeNode("##node", "%s %s", name, row.text.c_str())) {
        for (FieldRow& child : row.children) drawRow(child);
        ImGui::TreePop();
      }
      break;
  }
  ImGui::PopID();
}

}  // namespace zd
