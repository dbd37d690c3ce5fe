/** A real input element stands in for the game's focused field, which brings the keyboard and its input methods. */
export class TextEntry {
  #form = document.getElementById('entry');
  #input = this.#form.querySelector('input');

  constructor(onText, onDone) {
    const finish = () => this.active && onDone();
    this.#input.addEventListener('input', () => onText(this.#input.value));
    this.#input.addEventListener('blur', finish);
    this.#form.addEventListener('submit', (event) => {
      event.preventDefault();
      finish();
    });
  }

  get active() {
    return !this.#form.hidden;
  }

  begin(text, secret) {
    this.#input.type = secret ? 'password' : 'text';
    this.#input.value = text;
    this.#form.hidden = false;
    this.focus();
  }

  focus() {
    if (this.active) this.#input.focus();
  }

  end() {
    this.#form.hidden = true;
    this.#input.value = '';
    this.#input.blur();
  }
}
