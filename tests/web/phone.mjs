import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { BUILD, eventually, launch, startServer } from './programs.mjs';

const SCREEN = { width: 844, height: 390 };
const GRAVITY = 9.81;

/** Chromium posing as an Android phone, driven through its debugging pipe. */
class Phone {
  /** What the console has shown as errors. */
  errors = [];
  bytesReceived = 0;

  #browser;
  #session;
  #answers = new Map();
  #lastId = 0;
  #fingers = new Map();
  #angle = 0;
  #gone = false;

  static async start(...flags) {
    const phone = new Phone();
    await phone.#connect(flags);
    return phone;
  }

  async #connect(flags) {
    this.#browser = launch(
      process.env.CHROMIUM ?? 'chromium',
      (folder) => [
        ...['--headless', '--remote-debugging-pipe', `--user-data-dir=${folder}`, '--no-first-run', '--mute-audio'],
        ...['--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic'],
        '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
        ...['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage'],
        ...(process.getuid() === 0 ? ['--no-sandbox'] : []),
        ...flags,
      ],
      ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'],
    );
    let unread = '';
    this.#browser.child.stdio[4].setEncoding('utf8').on('data', (text) => {
      const messages = (unread + text).split('\0');
      unread = messages.pop();
      messages.forEach((message) => this.#receive(JSON.parse(message)));
    });
    this.#browser.ended.then(() => {
      this.#gone = true;
      this.#answers.forEach(({ reject }) => reject(new Error('Chromium has ended')));
    });

    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    this.#session = (await this.send('Target.attachToTarget', { targetId, flatten: true })).sessionId;
    for (const domain of ['Page', 'Runtime', 'Log', 'Network']) await this.send(`${domain}.enable`);
    await this.send('Emulation.setUserAgentOverride', { userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    for (const type of ['accelerometer', 'linear-acceleration', 'gyroscope']) {
      await this.send('Emulation.setSensorOverrideEnabled', { type, enabled: true });
      await this.send('Emulation.setSensorOverrideReadings', { type, reading: { xyz: { x: 0, y: 0, z: 0 } } });
    }
    await this.turn(90);
  }

  #receive({ id, result, error, method, params }) {
    if (id) {
      const { resolve, reject } = this.#answers.get(id);
      this.#answers.delete(id);
      error ? reject(new Error(error.message)) : resolve(result);
    }
    if (method === 'Network.loadingFinished') this.bytesReceived += params.encodedDataLength;
    if (method === 'Runtime.exceptionThrown') this.errors.push(JSON.stringify(params.exceptionDetails));
    if (method === 'Runtime.consoleAPICalled' && params.type === 'error') this.errors.push(params.args[0].value);
    if (method === 'Log.entryAdded' && (params.entry.level === 'error' || /GL_INVALID|WebGL: INVALID/.test(params.entry.text))) {
      this.errors.push(params.entry.text);
    }
  }

  send(method, params = {}) {
    if (this.#gone) return Promise.reject(new Error('Chromium has ended'));
    const message = { id: ++this.#lastId, method, params, sessionId: this.#session };
    this.#browser.child.stdio[3].write(`${JSON.stringify(message)}\0`);
    return new Promise((resolve, reject) => this.#answers.set(message.id, { resolve, reject }));
  }

  async stop() {
    // Merely killed, it would leave child processes writing to its folder.
    this.#session = undefined;
    await this.send('Browser.close').catch(() => {});
    await this.#browser.ended;
    await this.#browser.stop();
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(exceptionDetails.exception.description);
    return result.value;
  }

  /** Whether the page shows its element with that id. */
  shows(id) {
    return this.evaluate(`document.getElementById('${id}')?.hidden === false`);
  }

  async open(url) {
    await this.send('Page.navigate', { url });
    const ready = `document.querySelector('#loading[hidden], #no-webgl:not([hidden]), #failure:not([hidden])') !== null`;
    await eventually('the page to load', () => this.evaluate(ready).catch(() => false));
  }

  /** Saves build/web/screenshots/NAME.png. */
  async shot(name) {
    const folder = join(BUILD, 'web/screenshots');
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, `${name}.png`), (await this.send('Page.captureScreenshot')).data, 'base64');
  }

  /** Holds the phone upright (0), or with its top to the left (90) or to the right (270). */
  turn(angle) {
    this.#angle = angle;
    const type = { 0: 'portraitPrimary', 90: 'landscapePrimary', 270: 'landscapeSecondary' }[angle];
    const size = angle ? SCREEN : { width: SCREEN.height, height: SCREEN.width };
    return this.send('Emulation.setDeviceMetricsOverride', { ...size, deviceScaleFactor: 1, mobile: true, screenOrientation: { type, angle } });
  }

  /** Lowers the right edge of the screen by that fraction of a g. The sensor measures along the phone's own axes. */
  tilt(right) {
    const topIsLeft = this.#angle === 90 ? 1 : -1;
    const xyz = { x: topIsLeft * GRAVITY * Math.sqrt(1 - right ** 2), y: topIsLeft * GRAVITY * right, z: 0 };
    return this.send('Emulation.setSensorOverrideReadings', { type: 'accelerometer', reading: { xyz } });
  }

  // The rest needs the probe site.

  /** What probe.cpp says, or undefined if it has no answer. */
  async ask(question, path = '') {
    return JSON.parse(await this.evaluate(`game.ccall('probe', 'string', ['string', 'string'], ['${question}', '${path}'])`)).value;
  }

  until(path, patienceSeconds) {
    return eventually(path, () => this.ask('sees', path), patienceSeconds);
  }

  untilRace(what, holds) {
    return eventually(what, async () => {
      const { race } = await this.ask('state');
      return race && holds(race) && race;
    });
  }

  frames(count) {
    return this.evaluate(`(async () => { for (let i = 0; i < ${count}; ++i) await new Promise(requestAnimationFrame); })()`);
  }

  /** Puts one more finger on the widget, once it can be touched and has come to rest. */
  async press(path) {
    let before;
    const [x, y] = await eventually(`${path} to be within reach`, async () => {
      await this.frames(2);
      const [last, point] = [before, (before = await this.ask('point', path))];
      return point && last && Math.hypot(point[0] - last[0], point[1] - last[1]) < 2 && point;
    });
    const id = Math.max(0, ...[...this.#fingers.values()].map((finger) => finger.id)) + 1;
    this.#fingers.set(path, { id, x, y: SCREEN.height - y });
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [...this.#fingers.values()] });
  }

  async release(path) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [this.#fingers.get(path)] });
    this.#fingers.delete(path);
  }

  async tap(path) {
    await this.press(path);
    await this.release(path);
  }

  /** Types into the field with the on-screen keyboard, and presses its Done. */
  async enter(path, text) {
    await this.tap(path);
    await eventually('the keyboard', () => this.evaluate(`document.activeElement.tagName === 'INPUT'`));
    await this.send('Input.insertText', { text });
    await this.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Enter', code: 'Enter', text: '\r', windowsVirtualKeyCode: 13 });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
  }
}

/** Runs `play` with a phone that has opened that folder of the web build. A console error fails it. */
export async function withPhone(site, browserFlags, play) {
  const server = await startServer(site);
  try {
    const phone = await Phone.start(...browserFlags);
    try {
      await phone.open(server.pageUrl);
      await play(phone, server);
      assert.deepEqual(phone.errors, []);
    } catch (failure) {
      await phone.shot('failure');
      console.error(phone.errors.join('\n'));
      throw failure;
    } finally {
      await phone.stop();
    }
  } finally {
    await server.stop();
  }
}
