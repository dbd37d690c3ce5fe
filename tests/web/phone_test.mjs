// The web build in Chromium, played as on a phone. Needs the presets release and web built; ./test.sh does that.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { withPhone } from './phone.mjs';
import { eventually, startDesktop } from './programs.mjs';

const MIB = 1024 * 1024;

const stored = (phone, key) => phone.evaluate(`JSON.parse(localStorage['passlane/store.json'] ?? '{}').${key}`);

async function tapAll(player, ...paths) {
  for (const path of paths) await player.tap(path);
}

async function startForTheFirstTime(phone) {
  await phone.until('W_LanguageInit');
  await phone.shot('language');
  await phone.tap('englishButton');
  await phone.enter('W_SetName/userName', '车神 Kim');
  await tapAll(phone, 'W_SetName/OKButton', 'W_Start/ScreenImage');
  await eventually('the row on the server', () => stored(phone, 'OBJECTID'));
  assert.equal(await phone.ask('text', 'W_TopUI/Name'), '车神 Kim');
  await phone.shot('garage');
}

async function steerByTilt(phone) {
  await tapAll(phone, 'W_DownUI/PlayButton', 'W_GameMode/EndLessButton', 'OneWayButton', 'Scene01Button');
  for (const angle of [90, 270]) {
    // Each try gets an empty road.
    if (angle !== 90) await tapAll(phone, 'pauseButton', 'restartButton');
    await phone.turn(angle);
    await phone.press('Throttle');
    for (const side of [-1, 1]) {
      await phone.tilt(0.15 * side);
      await phone.untilRace(`the car to reach side ${side} with the phone at ${angle}`, ({ x }) => x * side > 3);
    }
    await phone.tilt(0);
    await phone.untilRace('the throttle to tell', ({ speed }) => speed > 40);
    await phone.shot('tilt');
    await phone.release('Throttle');
  }
}

async function steerByButtons(phone) {
  await tapAll(phone, 'pauseButton', 'optionsButton', 'controlButton', 'caozuoRight', 'W_MainSetting/CloseButton');
  await tapAll(phone, 'pauseButton', 'restartButton');
  const before = await phone.untilRace('the race to start again', ({ isStartGame, isPause }) => isStartGame && !isPause);
  const [button, side] = before.x > 0 ? ['ButtonControls/Left', -1] : ['ButtonControls/Right', 1];
  await phone.press('ButtonControls/Throttle');
  await phone.press(button);
  await phone.untilRace('both fingers to tell', ({ x, speed }) => x * side > 2 && speed > 50);
  await phone.shot('buttons');
  await phone.release(button);
  await phone.release('ButtonControls/Throttle');
  await tapAll(phone, 'pauseButton', 'homeButton');
}

async function keepCoinsOverAReload(phone, server) {
  // Tabs ignore taps for as long as the menu is still sliding open.
  await eventually('the free coins', async () => {
    await phone.tap('FreeCoinButton');
    return phone.ask('sees', 'W_WatchAD');
  });
  await tapAll(phone, 'W_WatchAD/MovieButton', 'W_ImageTip/OKButton');
  assert.equal(await phone.ask('text', 'MyCoinText'), '1000');
  await phone.open(server.pageUrl);
  await phone.tap('W_Start/ScreenImage');
  assert.equal(await phone.ask('text', 'MyCoinText'), '1000');
}

async function raceOnline(phone, desktop) {
  const quickMatch = ['W_DownUI/PlayButton', 'NetworkButton', 'JoinQuickRoomButton', 'overTakeButton'];
  await tapAll(phone, ...quickMatch);
  await phone.until('W_Room');

  await tapAll(desktop, 'englishButton', 'W_SetName/userName');
  await desktop.do('type Desk');
  await desktop.do('key Return');
  await tapAll(desktop, 'W_SetName/OKButton', 'W_Start/ScreenImage');
  await eventually("the desktop's row", async () => (await desktop.do('store OBJECTID')) !== 'null');
  await tapAll(desktop, ...quickMatch, 'readyButton');

  await phone.tap('readyButton');
  await phone.press('Throttle');
  await phone.untilRace('some speed', ({ speed }) => speed > 70);
  await phone.shot('online');
  await phone.release('Throttle');

  await phone.until('W_Completed/menu', 600);
  await desktop.do('until W_Completed/menu 60');
  await phone.frames(10);
  await phone.shot('results');
  const onPhone = await phone.ask('tree', 'W_Completed/players');
  assert.match(JSON.stringify(onPhone), /Desk.*车神 Kim|车神 Kim.*Desk/);
  assert.deepEqual(onPhone, JSON.parse(await desktop.do('tree W_Completed/players')));
}

test('the site is small, starts, and asks to be held sideways', () =>
  withPhone('site', [], async (phone) => {
    assert.equal(await phone.shows('failure'), false);
    assert.equal(await phone.shows('loading'), false);
    console.log(`${(phone.bytesReceived / MIB).toFixed(2)} MiB before the first screen`);
    assert.ok(phone.bytesReceived > MIB && phone.bytesReceived <= 6 * MIB);

    await phone.turn(0);
    await eventually('the hint', () => phone.shows('turn'));
    await phone.shot('portrait');
    await eventually('the pause to be saved', () => stored(phone, 'DateOfExit'));
  }));

test('a tab that comes back does not save over what another has won', () =>
  withPhone('site', [], async (phone) => {
    await phone.turn(0);
    await eventually('the pause to be saved', () => stored(phone, 'DateOfExit'));
    await phone.evaluate(`window.oldTab = true; localStorage['passlane/store.json'] = '{"chushihua": 1, "MYCOIN": 700}'`);
    await phone.turn(90);
    await eventually('a new start', () => phone.evaluate(`!window.oldTab && 'game' in window`).catch(() => false));
    await phone.turn(0);
    await eventually('the next pause to be saved', () => stored(phone, 'DateOfExit'));
    assert.equal(await stored(phone, 'MYCOIN'), 700);
  }));

test('a browser without WebGL 2 is told so', () =>
  withPhone('site', ['--disable-webgl2'], async (phone) => {
    assert.equal(await phone.shows('no-webgl'), true);
    await phone.shot('no-webgl');
  }));

test('a new player drives by tilt and by buttons, keeps coins and races a desktop', () =>
  withPhone('probe-site', [], async (phone, server) => {
    await startForTheFirstTime(phone);
    await steerByTilt(phone);
    await steerByButtons(phone);
    await keepCoinsOverAReload(phone, server);
    const desktop = startDesktop(server.url);
    await raceOnline(phone, desktop).finally(desktop.stop);
  }));
