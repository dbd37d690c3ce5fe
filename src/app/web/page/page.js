// Loads the game, and passes on to it what happens in the page. main.cpp has the other side of each call.

import { TextEntry } from './text_entry.js';
import { watchTilt } from './tilt.js';

const MAX_PIXEL_RATIO = 2;
const POINTER_PHASES = ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'];
const KEY_NAMES = { Enter: 'Return', KeyC: 'C', KeyS: 'S' };

const element = (id) => document.getElementById(id);
const canvas = element('screen');
const portrait = matchMedia('(orientation: portrait) and (pointer: coarse)');
const isIos = /iPhone|iPad|Macintosh/.test(navigator.userAgent) && navigator.maxTouchPoints > 1;

let game;
let wantsWakeLock = false;
let savedAtPause;

const sendKey = (name, down) => game.ccall('game_key', null, ['string', 'number'], [name, down]);

const entry = new TextEntry(
  (text) => game.ccall('game_text', null, ['string'], [text]),
  () => [true, false].forEach((down) => sendKey('Return', down)),
);

function fail(reason) {
  element('failure').hidden = false;
  element('failure').querySelector('small').textContent = reason;
}

// The browser lets go of the lock whenever the page is hidden, and may refuse it to save power.
function keepAwake() {
  wantsWakeLock = true;
  navigator.wakeLock?.request('screen').catch(() => {});
}

function showProgress(status) {
  const [, loaded, total] = /\((\d+)\/(\d+)\)/.exec(status) ?? [];
  if (total) element('loading').querySelector('progress').value = loaded / total;
}

function fitCanvas() {
  const ratio = Math.min(devicePixelRatio, MAX_PIXEL_RATIO);
  const whole = canvas.getBoundingClientRect();
  const safe = element('safe-area').getBoundingClientRect();
  const [width, height] = [Math.round(whole.width * ratio), Math.round(whole.height * ratio)];
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
  const insets = [safe.left, whole.bottom - safe.bottom, whole.right - safe.right, safe.top];
  game._game_resize(width, height, ...insets.map((inset) => inset * ratio));
}

function canvasPoint({ clientX, clientY }) {
  return [(clientX / canvas.clientWidth) * canvas.width, (1 - clientY / canvas.clientHeight) * canvas.height];
}

function watchPointers() {
  POINTER_PHASES.forEach((type, phase) => {
    canvas.addEventListener(type, (event) => {
      if (event.button > 0) return;
      if (type === 'pointerdown') canvas.setPointerCapture(event.pointerId);
      game._game_pointer(phase, event.pointerId, ...canvasPoint(event));
      if (type !== 'pointerup') return;
      game._game_answer_tap();
      entry.focus();
    });
  });
  canvas.addEventListener('wheel', (event) => game._game_wheel(-event.deltaY / 100, ...canvasPoint(event)), {
    passive: true,
  });
  // These would take the focus from the text entry, or open a menu under a thumb that holds the throttle.
  for (const type of ['mousedown', 'contextmenu']) canvas.addEventListener(type, (event) => event.preventDefault());
}

function watchKeys() {
  for (const type of ['keydown', 'keyup']) {
    addEventListener(type, ({ code }) => {
      if (!entry.active || type === 'keyup') sendKey(KEY_NAMES[code] ?? code.replace('Arrow', ''), type === 'keydown');
    });
  }
  addEventListener('blur', () => game._game_release_all());
}

function savedGame() {
  try {
    return localStorage.getItem('passlane/store.json') ?? '';
  } catch {
    return '';
  }
}

// If another tab has played on meanwhile, this one starts again from that progress instead of saving over it.
function setPaused(paused) {
  if (!paused && savedAtPause !== undefined && savedAtPause !== savedGame()) return location.reload();
  game._game_set_paused(paused);
  savedAtPause = paused ? savedAtPause ?? savedGame() : undefined;
}

function watchLifeCycle() {
  const update = () => {
    setPaused(document.hidden || portrait.matches);
    if (wantsWakeLock && !document.hidden) keepAwake();
  };
  document.addEventListener('visibilitychange', update);
  portrait.addEventListener('change', update);
  addEventListener('pageshow', update);
  addEventListener('pagehide', () => setPaused(true));
  // Everything that was on the GPU has gone. The game is saved, so it simply starts again.
  canvas.addEventListener('webglcontextlost', () => location.reload());
}

function runFrames() {
  try {
    fitCanvas();
    game._game_frame();
  } catch (error) {
    fail(error.message ?? error);
    throw error;
  }
  element('loading').hidden = true;
  requestAnimationFrame(runFrames);
}

async function start() {
  const showHint = () => (element('turn').hidden = !portrait.matches);
  portrait.addEventListener('change', showHint);
  showHint();
  if (!document.createElement('canvas').getContext('webgl2')) {
    element('no-webgl').hidden = false;
    return;
  }

  game = window.game = await loadGame({
    setStatus: showProgress,
    page: {
      isIos,
      fail,
      keepAwake,
      beginTextEntry: (text, secret) => entry.begin(text, secret),
      endTextEntry: () => entry.end(),
    },
  });
  if (!game._game_start()) return;
  watchPointers();
  watchKeys();
  watchLifeCycle();
  watchTilt(isIos, game._game_tilt);
  runFrames();
}

addEventListener('error', ({ message }) => game || fail(message));
start().catch((error) => fail(error.message ?? error));
