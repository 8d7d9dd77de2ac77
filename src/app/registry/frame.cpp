/*
 * Names the types of the frame around the game: menus, input, sound, start-up and small shared
 * widgets. MenuTable is added here although it lives in the app folder, because it is the
 * component that carries out the frame's MenuRoutes interface. That way the frame can open screens
 * through the interface without including them.
 */
#include "app/menu_table.h"
#include "app/registry/registry.h"
#include "frame/audio/audio_manager.h"
#include "frame/cursor/selection_arrow.h"
#include "frame/cursor/selection_cursor.h"
#include "frame/cursor/selection_cursor_menu.h"
#include "frame/custom_images/modding_manager.h"
#include "frame/custom_images/modding_ui_manager.h"
#include "frame/focus_frame_capper.h"
#include "frame/gameplay_manager.h"
#include "frame/global_routine_host.h"
#include "frame/input/button_mapping.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/input/input_manager.h"
#include "frame/locale/locale_manager.h"
#include "frame/menu_info.h"
#include "frame/menu_manager.h"
#include "frame/notifications/mobile_notification_checker.h"
#include "frame/startup/auto_save_menu_manager.h"
#include "frame/startup/before_main_menu_screen.h"
#include "frame/startup/mod_loader.h"
#include "frame/startup/save_manager_mini.h"
#include "frame/startup/version_text_display.h"
#include "frame/ui/currency_panel.h"
#include "frame/ui/generic_calculation_panel.h"
#include "frame/ui/menu_backgrounds.h"
#include "frame/ui/menu_buttons.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "frame/widgets/ambience.h"
#include "frame/widgets/flashes.h"
#include "frame/widgets/fps_counter.h"
#include "frame/widgets/number_labels.h"
#include "frame/widgets/scenery.h"
#include "frame/widgets/sprite_animation.h"
#include "frame/widgets/switches.h"

namespace qm {

void Registry::AddFrame() {
  // MenuInfo is what MenuTable::Open() receives; its menuID chooses the route and its
  // viewCurrencyAmount sets the panels.
  kinds.Add<MenuInfo>();
  kinds.Add<Sound>();
  components.Add<GameplayManager, FocusFrameCapper, GlobalRoutineHost, MenuManager, AudioManager>();
  components.Add<MobileNotificationChecker, Ambience>();
  // MenuTable needs a bound MenuBackgrounds, since Open() calls it for each menu.
  components.Add<MenuTable, MenuBackgrounds, CurrencyPanel, MenuButton, HomeButton, Pager, TabRow, LocaleManager>();
  components.Add<ModLoader, ModScreenPane, SaveManagerMini, BeforeMainMenuScreen, AutoSaveMenuManager>();
  components.Add<SelectionCursor, SelectionCursorMenu, SelectionArrow, VersionTextDisplay>();
  // PlayerMouseInputFieldDisabler has no include of its own name and comes in with one of the
  // other headers.
  components.Add<ButtonMapping, ButtonMappingManager, InputManager, PlayerMouseInputFieldDisabler>();
  components.Add<OptimizedIntLabel, OptimizedFloatLabel, BarFlasher, TransitionBackground, ImportantPopupMessage>();
  // General widgets tied to no single screen; one that serves a single part of the game belongs in
  // that part's list instead.
  components.Add<SpriteAnimation, SpriteAnimationTexture, ScrollTexture, RandomY, RotateSelf, ObjectAppearChance>();
  components.Add<DeactivateAfterSeconds, GenericAnimationListener, LinkButton, FpsCounter>();
  components.Add<ModdingManager, ModdingUIManager>();
  components.Add<GenericCalculationPanel>();
}

}  // namespace qm
