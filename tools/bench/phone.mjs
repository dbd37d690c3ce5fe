// node tools/bench/phone.mjs [MINUTES]: drives endless runs in Chromium, and prints each minute's frame time and memory.

import { withPhone } from '../../tests/web/phone.mjs';

const minutes = Number(process.argv[2] ?? 10);
const mib = (bytes) => (bytes / 1024 / 1024).toFixed(1);
const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];

// Times the game's own part of each frame, and the whole interval, which includes the browser's drawing.
const STOPWATCH = `{
  const frame = game._game_frame;
  let last = performance.now();
  window.laps = [];
  game._game_frame = () => {
    const start = performance.now();
    frame();
    laps.push([performance.now() - start, start - last]);
    last = start;
  };
}`;

async function keepDriving(phone) {
  if (!(await phone.ask('sees', 'W_Over'))) return phone.frames(30);
  await phone.release('Throttle');
  await phone.tap('W_Over/CancelButton');
  await phone.tap('W_Completed/restartObj');
  await phone.press('Throttle');
}

await withPhone('probe-site', [], async (phone) => {
  const toTheRoad = ['englishButton', 'W_SetName/CloseButton', 'W_Start/ScreenImage', 'W_DownUI/PlayButton'];
  for (const path of [...toTheRoad, 'EndLessButton', 'OneWayButton', 'Scene01Button']) await phone.tap(path);
  await phone.press('Throttle');
  await phone.evaluate(STOPWATCH);

  console.log('minute  frame ms  game ms  in use MiB  wasm MiB  script MiB');
  for (let minute = 1; minute <= minutes; ++minute) {
    for (const end = Date.now() + 60_000; Date.now() < end; ) await keepDriving(phone);
    const laps = await phone.evaluate('laps.splice(0)');
    await phone.send('HeapProfiler.collectGarbage');
    const columns = [
      median(laps.map(([, whole]) => whole)).toFixed(1),
      median(laps.map(([own]) => own)).toFixed(1),
      mib(await phone.ask('memory')),
      mib(await phone.evaluate('game.HEAP8.length')),
      mib((await phone.send('Runtime.getHeapUsage')).usedSize),
    ];
    console.log(String(minute).padStart(6), ...columns.map((column) => column.padStart(9)));
  }
});
