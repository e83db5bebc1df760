#!/usr/bin/python3
"""The main workflow by key presses alone, watched through the accessibility bus as a
screen reader watches it: log in, pick a favourite, take a number, hear its code arrive,
open the number list's menu with Shift+F10, copy the code, release the number, switch
every page, open and close the recharge window, exit.

Usage: KeyboardWalk.py CLIENT  (inside AccessibilityBus.sh, with the simulator's
environment exported and the demo account on it)."""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CLIENT = sys.argv[1]
heard = []  # (event type, source name, source role) in the order they came
focused = [None]
menus = []  # the pop-up menus that opened, newest last: they are no children of a window


def listen(event):
    try:
        name, role = event.source.name, event.source.getRoleName()
    except Exception:  # the object may be gone already
        return
    heard.append((event.type, name, role))
    if event.type.startswith("object:state-changed:focused") and event.detail1:
        focused[0] = event.source
    if event.type.startswith("object:state-changed:showing") and event.detail1 and role == "popup menu":
        menus.append(event.source)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, check, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        result = check()
        if result:
            return result
    fail(f"{what}: not within {seconds} s")


def fail(reason):
    print(f"FAILED: {reason}", file=sys.stderr)
    print(f"focus on: {describe(focused[0])}", file=sys.stderr)
    app = application()
    for i in range(app.childCount if app else 0):
        window = app.getChildAtIndex(i)
        print(f"window: {describe(window)}", file=sys.stderr)
        try:
            if window.getRoleName() == "dialog":
                if window.description:
                    print(f"  says: {window.description}", file=sys.stderr)
                for label in texts_of(window):
                    print(f"  says: {label}", file=sys.stderr)
        except Exception:
            pass
    client.kill()
    sys.exit(1)


def texts_of(window):
    """The labels a window shows, as a reader reads them: what a message box says."""
    texts, queue = [], [window]
    while queue:
        node = queue.pop(0)
        try:
            if node.getRoleName() == "label" and node.name:
                texts.append(node.name)
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return texts


def describe(accessible):
    try:
        return f"{accessible.getRoleName()} '{accessible.name}'" if accessible else "nothing"
    except Exception:
        return "a vanished object"


def key(*keys):
    for k in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)
        pump(0.25)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    pump(0.3)


def focused_text():
    try:
        text = focused[0].queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return None


def typed_into_focus(text):
    """Types text into the focused box, then checks that the box holds it: a key that came
    out twice or not at all would fail later with a message that hides the cause."""
    type_text(text)
    end = time.monotonic() + 5
    while focused_text() != text and time.monotonic() < end:
        pump(0.1)
    if focused_text() != text:
        fail(f"typed '{text}', the box holds '{focused_text()}'")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app and app.get_process_id() == client.pid:
                return app
        except Exception:
            pass
    return None


# Lists hold hundreds of rows: their cells are never walked.
ROWS = {"table", "tree table", "tree", "list", "page tab list"}


def find(name, role=None, root=None, showing=False):
    """The first object of that name (and role) below root, breadth first."""
    queue = [root or application()]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        try:
            node_role = node.getRoleName()
            if node.name == name and (role is None or node_role == role):
                if not showing or node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
            if node_role in ROWS:
                continue
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return None


def top_window(name):
    app = application()
    if not app:
        return None
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        try:
            if window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        except Exception:
            pass
    return None


def focus_is(name, role=None):
    current = focused[0]
    try:
        return current is not None and current.name == name and (role is None or current.getRoleName() == role)
    except Exception:
        return False


def tab_to(name, role=None, presses=60):
    for _ in range(presses):
        if focus_is(name, role):
            return
        if os.environ.get("LANZETONG_WALK_TRACE"):
            print(f"   focus on {describe(focused[0])}", flush=True)
        key("Tab")
    fail(f"Tab never reached {role or ''} '{name}'")


def give_keyboard_to(title):
    """No window manager runs on the test's X server: the walk gives the keyboard to each
    window as it opens, as a desktop's window manager does."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(client.pid), "--name",
                            "^" + re.escape(title) + "$"], capture_output=True, text=True).stdout.split()
    if not found:
        fail(f"no window '{title}' on the X server")
    subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], check=True)
    pump(0.3)


def window_opens(title, seconds=20):
    window = wait_for(f"the window {title}", lambda: top_window(title), seconds)
    give_keyboard_to(title)
    return window


def idle():
    """The main window takes input again: a list page's load disables it while it runs."""
    pump(0.5)
    frame = top_window("澜泽通用户端")
    wait_for("the main window taking input", lambda: frame.getState().contains(pyatspi.STATE_ENABLED), 30)


def menu_open(name):
    for menu in reversed(menus):
        try:
            if menu.name == name and menu.getState().contains(pyatspi.STATE_SHOWING):
                return menu
        except Exception:
            pass
    return None


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True)
    return result.stdout


def screenshot(name):
    """With LANZETONG_WALK_SCREENSHOTS set to a directory, the screen as it is now."""
    directory = os.environ.get("LANZETONG_WALK_SCREENSHOTS")
    if directory:
        subprocess.run(["import", "-window", "root", os.path.join(directory, name + ".png")], check=False)


def step(text):
    print(f"-- {text}", flush=True)


pyatspi.Registry.registerEventListener(
    listen,
    "object:state-changed:focused",
    "object:property-change:accessible-name",
    "object:state-changed:showing",
    "window:activate",
)

client = subprocess.Popen([CLIENT], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

step("log in")
window_opens("澜泽通用户端", 30)
tab_to("用户名", "text")
typed_into_focus("demo01")
key("Tab")
if not focus_is("密码", "password text") and not focus_is("密码", "text"):
    fail("Tab from 用户名 did not reach 密码")
# A password box keeps its text from the bus: only a refused login would show a wrong key.
type_text("demo123456")
key("Return")
window_opens("用户端公告", 30)
key("Escape")
wait_for("the main window", lambda: find("收短信", "push button", showing=True), 30)
give_keyboard_to("澜泽通用户端")
wait_for("the main window's first focus", lambda: focus_is("收短信", "push button"), 10)

step("pick a favourite")
tab_to("项目", "combo box")
favourites = find("项目", "combo box")
wait_for("the favourites", lambda: favourites.childCount > 0 and favourites.getChildAtIndex(0).childCount > 1, 30)
key("Down")

step("take a number")
tab_to("获取手机号", "push button")
heard.clear()
key("space")
numbers = find("号码列表")
wait_for("a taken number", lambda: numbers.queryTable().nRows >= 1, 30)
digits = re.compile(r"^[0-9]{4,8}$")
code = wait_for(
    "the code's arrival on the bus",
    lambda: next((name for kind, name, role in heard
                  if kind.startswith("object:property-change:accessible-name") and digits.match(name or "")), None),
    90)
print(f"   heard the code {code} arrive", flush=True)

step("open the number list's menu with Shift+F10 and copy the code")
tab_to("号码列表")
key("Down")
key("shift+F10")
wait_for("the menu 取号功能", lambda: menu_open("取号功能"), 10)
screenshot("number-menu")
key("b")
wait_for("the code on the clipboard", lambda: clipboard() == code, 10)

step("release the number")
key("Delete")
box = window_opens("信息：", 10)
if box.description != "释放号码":
    fail(f"the question says '{box.description}', not 释放号码")
key("y")
wait_for("the released row gone", lambda: numbers.queryTable().nRows == 0, 20)
give_keyboard_to("澜泽通用户端")

step("switch every page")
list_role = numbers.getRoleName()
pages = [("发短信", "发送内容", "text"), ("项目列表", "项目列表", list_role), ("专属对接", "专属对接", list_role),
         ("公开专属", "公开专属", list_role)]
for button, shown, role in pages:
    tab_to(button, "push button")
    key("space")
    wait_for(f"the page of {button}", lambda: find(shown, role, showing=True), 30)
    idle()
for downs, shown in [(2, "提现记录"), (3, "充值记录"), (4, "短信明细"), (5, "推荐人明细")]:
    tab_to("明细统计", "push button")
    key("space")
    wait_for("the menu 资金操作", lambda: menu_open("资金操作"), 10)
    key(*(["Down"] * downs), "Return")
    wait_for(f"the page of {shown}", lambda: find(shown, list_role, showing=True), 30)
    idle()
tab_to("收短信", "push button")
key("space")
wait_for("the 取号 page again", lambda: find("号码列表", list_role, showing=True), 10)

step("open and close the recharge window")
tab_to("充值", "push button")
key("space")
window_opens("支付宝充值", 20)
# The page headers are the first stop: a keyboard user sees where the focus is.
tab_to("手动充值", "page tab list")
screenshot("recharge-tabs")
key("Escape")
wait_for("the recharge window closed", lambda: not top_window("支付宝充值"), 10)
give_keyboard_to("澜泽通用户端")

step("exit")
tab_to("退出", "push button")
key("space")
question = window_opens("信息：", 10)
if question.description != "退出用户端":
    fail(f"the question says '{question.description}', not 退出用户端")
key("Return")
try:
    client.wait(timeout=15)
except subprocess.TimeoutExpired:
    fail("the client did not end after 退出")
print("all nine steps by keyboard passed", flush=True)
