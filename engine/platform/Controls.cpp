// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/Controls.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

using Control = ControlPress::Control;

// Turns keys, controller buttons and the left stick into one small set of Control presses. Keys
// are mapped directly; controller input arrives as SDL events, which poll takes from the queue and
// handle turns into presses in PlatformEvents, opening and closing devices on the way. stickMoved
// remembers each stick's direction in sticks_, so one push counts once. A virtual controller takes
// the same path: attachVirtual, poll to open it, a setVirtual call, then poll again to collect the
// press.
std::optional<Control> controlForKey(int32_t keycode, bool shift) {
    switch (keycode) {
        case SDLK_UP: return Control::Up;
        case SDLK_DOWN: return Control::Down;
        case SDLK_LEFT: return Control::Left;
        case SDLK_RIGHT: return Control::Right;
        case SDLK_TAB: return shift ? Control::Previous : Control::Next;
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Control::Act;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE: return Control::Back;
        default: return std::nullopt;
    }
}

std::optional<Control> controlForKeyName(const std::string& name) {
    const std::string shiftPrefix = "Shift+";
    // The name must be longer than the prefix, so "Shift+" alone is looked up as it stands. Case
    // does not matter: "shift+Tab" becomes the key "Tab" with shift, which gives Previous.
    bool shift = name.size() > shiftPrefix.size() && SDL_strncasecmp(name.c_str(), shiftPrefix.c_str(), shiftPrefix.size()) == 0;
    SDL_Keycode key = SDL_GetKeyFromName(shift ? name.c_str() + shiftPrefix.size() : name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return controlForKey(key, shift);
}

namespace {
// Two thresholds keep a stick that trembles around one value from sending a press each time it
// crosses.
constexpr int16_t STICK_PUSHED = 16384;  // half way
constexpr int16_t STICK_LET_GO = 10923;  // a third

std::optional<Control> controlForButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Control::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Control::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Control::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Control::Right;
        case SDL_CONTROLLER_BUTTON_A: return Control::Act;
        case SDL_CONTROLLER_BUTTON_B: return Control::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return std::nullopt;  // the system's own
        default: return Control::Other;
    }
}

// -1, 0 or 1: where a stick axis now counts as pushed, given where it counted before.
int stickStep(int before, int16_t value) {
    // Widened to int first, as the magnitude of -32768 does not fit in 16 bits.
    const int magnitude = std::abs(static_cast<int>(value));
    // A held direction lasts until the stick falls to the lower threshold or changes side. After a
    // push to 17000, 12000 still counts as held and 10000 does not; a jump to -17000 fails the
    // sign test and counts as a new push the other way.
    if (before != 0 && magnitude > STICK_LET_GO && (value < 0) == (before < 0)) return before;
    if (magnitude >= STICK_PUSHED) return value < 0 ? -1 : 1;
    return 0;
}
}  // namespace

Controllers::~Controllers() {
    // Controllers are closed and the virtual one detached while the subsystem still runs. It is
    // quit only if start succeeded, which keeps SDL's count of starts and quits even.
    for (auto& [id, c] : open_) SDL_GameControllerClose(c);
    if (virtualIndex_ >= 0) SDL_JoystickDetachVirtual(virtualIndex_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Controllers::start() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::warning(std::string("game controllers: SDL's controller support does not start: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    return true;
}

// True means the event was a controller's and is dealt with, even if it gave no press or the
// device did not open; false leaves it to the caller.
bool Controllers::handle(const SDL_Event& e, PlatformEvents& out) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In this event "which" is a device index; in the other controller events it is the
            // instance id, so open_ is keyed by the id looked up below.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) {
                Log::warning(std::string("game controllers: cannot open a controller: ") + SDL_GetError());
                return true;
            }
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (open_.count(id)) {
                // SDL counts opens of the same device, so this gives back the extra one and the
                // controller in open_ stays usable.
                SDL_GameControllerClose(c);
                return true;
            }
            open_[id] = c;
            const char* name = SDL_GameControllerName(c);
            Log::info(std::string("game controllers: ") + (name ? name : "a controller") + " plugged in");
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = open_.find(e.cdevice.which);
            if (it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
                Log::info("game controllers: a controller went");
            }
            // Done even for a controller that is not in open_, so no held direction outlives its
            // device.
            sticks_.erase(e.cdevice.which);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            if (auto c = controlForButton(e.cbutton.button)) out.controls.push_back({*c, ControlPress::Device::Pad});
            return true;
        case SDL_CONTROLLERAXISMOTION:
            stickMoved(e.caxis.which, e.caxis.axis, e.caxis.value, out);
            return true;
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEREMAPPED:
            return true;
        default: return false;
    }
}

void Controllers::stickMoved(int32_t which, int axis, int16_t value, PlatformEvents& out) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    Stick& s = sticks_[which];
    int& held = axis == SDL_CONTROLLER_AXIS_LEFTX ? s.x : s.y;
    const int now = stickStep(held, value);
    if (now != 0 && now != held) {
        Control c = axis == SDL_CONTROLLER_AXIS_LEFTX ? (now < 0 ? Control::Left : Control::Right)
                                                      : (now < 0 ? Control::Up : Control::Down);  // SDL's y points down
        out.controls.push_back({c, ControlPress::Device::Pad});
    }
    // Stored on every move, also when it returns to 0, so the next push counts again. Values of
    // 20000, 25000, 0 and 20000 on the x axis give two Right presses.
    held = now;
}

// Takes only joystick and controller events off the queue and leaves the rest, such as keys and
// window events, for their own reader.
void Controllers::poll(PlatformEvents& out) {
    if (!started_) return;
    SDL_GameControllerUpdate();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE) > 0) handle(e, out);
}

// The first open controller that can rumble, or null. It still belongs to open_, so the pointer is
// good only until that controller is removed.
_SDL_GameController* Controllers::rumbler() const {
    for (auto& [id, c] : open_)
        if (SDL_GameControllerHasRumble(c)) return c;
    return nullptr;
}

bool Controllers::attachVirtual() {
    if (virtualIndex_ >= 0) return true;
    if (!start()) return false;
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit for each button, lowest first, and the same for axes below: six axes would give
    // binary 111111.
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = "virtual controller";
    virtualIndex_ = SDL_JoystickAttachVirtualEx(&d);
    if (virtualIndex_ < 0) {
        Log::warning(std::string("game controllers: no virtual controller: ") + SDL_GetError());
        return false;
    }
    virtualInstance_ = SDL_JoystickGetDeviceInstanceID(virtualIndex_);
    return true;
}

bool Controllers::setVirtualButton(const std::string& name, bool down) {
    SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
    // Finds the joystick only once it is open, so this fails until poll has handled the event that
    // announces the virtual controller.
    SDL_Joystick* j = virtualIndex_ >= 0 ? SDL_JoystickFromInstanceID(virtualInstance_) : nullptr;
    if (b == SDL_CONTROLLER_BUTTON_INVALID || !j) return false;
    return SDL_JoystickSetVirtualButton(j, b, down ? 1 : 0) == 0;
}

bool Controllers::setVirtualStick(float x, float y) {
    SDL_Joystick* j = virtualIndex_ >= 0 ? SDL_JoystickFromInstanceID(virtualInstance_) : nullptr;
    if (!j) return false;
    // Clamped before scaling so the result fits 16 bits: 2.0 gives 32767 and -1.0 gives -32767.
    // 0.5 rounds to 16384, just enough for stickStep to count a push.
    auto axis = [](float v) { return static_cast<Sint16>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, v)) * 32767.0f)); };
    return SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, axis(x)) == 0 &&
           SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, axis(y)) == 0;
}

}  // namespace eng
